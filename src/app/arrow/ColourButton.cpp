#include "arrow/ColourButton.h"

#include <QColorDialog>

#include "platform/PainterCanvas.h"

namespace tarnevo {

ColourButton::ColourButton(CColour colour, QWidget* parent) : QPushButton(parent), colour_(colour) {
    setAutoDefault(false);
    setMinimumWidth(60);
    SetColour(colour);
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
}

void ColourButton::SetColour(CColour colour) {
    colour_ = colour;
    setStyleSheet(QStringLiteral("background-color: %1;")
                      .arg(PainterCanvas::ToQColor(colour).name(QColor::HexRgb)));
}

void ColourButton::Choose() {
    const QColor chosen = QColorDialog::getColor(PainterCanvas::ToQColor(colour_), this);
    if (!chosen.isValid()) return;
    SetColour(Rgb(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                  static_cast<uint8_t>(chosen.blue())));
    emit colourChosen(colour_);
}

}  // namespace tarnevo

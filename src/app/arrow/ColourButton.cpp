/*
 * Keeps one colour, paints it as the button's background through the style sheet, and on a click
 * replaces it with the chooser's result.
 */
#include "arrow/ColourButton.h"

#include <QColorDialog>

#include "platform/PainterCanvas.h"

namespace tarnevo {

CColourButton::CColourButton(CColour colour, QWidget* parent)
    : QPushButton(parent), colour_(colour) {
    // Keeps Enter in a dialog from pressing this button.
    setAutoDefault(false);
    setMinimumWidth(60);
    SetColour(colour);
    connect(this, &QPushButton::clicked, this, &CColourButton::Choose);
}

// Emits nothing, so a dialog can refresh the button without hearing its own change back.
void CColourButton::SetColour(CColour colour) {
    colour_ = colour;
    setStyleSheet(QStringLiteral("background-color: %1;")
                      .arg(CPainterCanvas::ToQColor(colour).name(QColor::HexRgb)));
}

void CColourButton::Choose() {
    const QColor chosen = QColorDialog::getColor(CPainterCanvas::ToQColor(colour_), this);
    // A cancelled chooser returns an invalid colour.
    if (!chosen.isValid()) return;
    SetColour(Rgb(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                  static_cast<uint8_t>(chosen.blue())));
    emit colourChosen(colour_);
}

}  // namespace tarnevo

/*
 * Runs Qt's font and colour choosers on font records, converting each record to a QFont for the
 * chooser and the chosen font back into a record.
 */
#include "arrow/FontChooser.h"

#include <QColorDialog>
#include <QFont>
#include <QFontDialog>
#include <QString>

#include <cstdlib>

#include "platform/PainterCanvas.h"

namespace tarnevo {

CFontRecord CFontChooser::RecordOf(const QFont& font, CFontRecord base) {
    base.SetFaceName(font.family().toStdString());
    // A font sized in points reports pixel size -1, so its points are converted at 4/3 pixels
    // each, in whole numbers: 12 gives 16, stored as -16, and 10 gives 13, stored as -13.
    base.height = -(font.pixelSize() > 0 ? font.pixelSize() : font.pointSize() * 4 / 3);
    base.weight = font.weight();
    base.italic = font.italic() ? 1 : 0;
    base.underline = font.underline() ? 1 : 0;
    base.strikeOut = font.strikeOut() ? 1 : 0;
    return base;
}

bool CFontChooser::ChooseFont(QWidget* parent, CFontRecord& font) {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, CPainterCanvas::ToQFont(font), parent);
    if (!ok) return false;
    font = RecordOf(chosen, font);
    return true;
}

bool CFontChooser::ChooseFontAndColour(QWidget* parent, CFontRecord& font, CColour& colour) {
    if (!ChooseFont(parent, font)) return false;
    const QColor chosen = QColorDialog::getColor(CPainterCanvas::ToQColor(colour), parent);
    // The font is already stored here, so the result stays true whatever happens to the colour.
    if (chosen.isValid())
        colour = Rgb(static_cast<uint8_t>(chosen.red()), static_cast<uint8_t>(chosen.green()),
                     static_cast<uint8_t>(chosen.blue()));
    return true;
}

QString CFontChooser::Describe(const CFontRecord& font) {
    const QString face = QString::fromStdString(font.FaceName());
    if (face.isEmpty()) return QString();
    // Heights from RecordOf are negative, so the sign is dropped: -16 reads as 16.
    return QStringLiteral("%1 %2").arg(face).arg(std::abs(font.height));
}

}  // namespace tarnevo

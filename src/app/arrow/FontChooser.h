#pragma once

#include "base/Colour.h"
#include "base/FontRecord.h"

class QFont;
class QString;
class QWidget;

namespace tarnevo {

// The font chooser, and the colour chooser after it, on the plan's font records.
class CFontChooser {
public:
    // The font only; false when cancelled (the record is then unchanged).
    static bool ChooseFont(QWidget* parent, CFontRecord& font);
    // The font, then the text colour; false when the font was cancelled. A cancelled colour
    // keeps the old one.
    static bool ChooseFontAndColour(QWidget* parent, CFontRecord& font, CColour& colour);
    // The record of a Qt font, keeping what Qt does not know (character set, precision).
    static CFontRecord RecordOf(const QFont& font, CFontRecord base);
    // How a font record is named in the dialogs: face and height, like "宋体 12".
    static QString Describe(const CFontRecord& font);
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <string>

#include "base/Colour.h"
#include "base/FontRecord.h"

namespace tarnevo {

class CArchive;

// The title block of a print-out: main title, three title lines, the project information and
// page numbers, with their fonts and colours.
class CTitlePrintSetting {
public:
    enum EInfoPosition : int32_t { FirstPage = 0, LastPage = 1, EveryPage = 2, NotPrinted = 3 };

    int32_t version = 1;
    std::string mainTitle;  // the project name, set when the project is created
    std::string title1;     // the brief information, copied when the project information is confirmed
    std::string title2;
    std::string title3;
    int32_t printInfo = 1;
    int32_t printPageNumbers = 1;
    CFontRecord infoFont = CFontRecord::Chinese("宋体", -12, 0);
    CColour infoColour = 0;
    CFontRecord titleFont = CFontRecord::Chinese("宋体", -30, 0);
    CColour titleColour = 0;
    int32_t infoPosition = LastPage;

    void Serialize(CArchive& ar);
    bool operator==(const CTitlePrintSetting&) const = default;
};

}  // namespace tarnevo

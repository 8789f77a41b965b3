#pragma once

#include <cstdint>

#include "print/TitlePrintSetting.h"

namespace tarnevo {

class CArchive;

// What the print settings of the four views share: margins, options and the title block.
// Each view's setting appends a part of its own (SerializeOwn).
class CPrintSetting {
public:
    int32_t version = 1;
    int32_t leftMargin = 10;
    int32_t topMargin = 10;
    int32_t rightMargin = 10;
    int32_t bottomMargin = 10;
    int32_t printOption = 1;
    int32_t frameEachPage = 1;
    int32_t calendarEachPage = 1;
    CTitlePrintSetting title;

    virtual ~CPrintSetting() = default;
    void Serialize(CArchive& ar);

protected:
    virtual void SerializeOwn(CArchive& ar) = 0;
};

// Where the time scale is printed.
enum ECalendarPosition : int32_t { CalendarTop = 0, CalendarBottom = 1, CalendarTopAndBottom = 2 };

// Bar chart: fitting to a number of pages wide, which parts to print, the time scale's place.
class CGantPrintSetting : public CPrintSetting {
public:
    int32_t ownVersion = 1;
    int32_t fitPagesWide = 0;  // 0: no fitting
    int32_t printBarChart = 1;
    int32_t printWorkTable = 1;
    int32_t calendarPosition = CalendarTopAndBottom;

protected:
    void SerializeOwn(CArchive& ar) override;
};

// Time-scaled double-code diagram.
class CScaleArrowPrintSetting : public CPrintSetting {
public:
    int32_t ownVersion = 1;
    int32_t fitPagesWide = 0;
    int32_t fitPagesHigh = 0;
    int32_t calendarPosition = CalendarTopAndBottom;

protected:
    void SerializeOwn(CArchive& ar) override;
};

// A view printed fitted to a number of pages wide and high; the logic and the precedence
// diagram share this part.
class CFittedPrintSetting : public CPrintSetting {
public:
    int32_t ownVersion = 1;
    int32_t fitPagesWide = 0;
    int32_t fitPagesHigh = 0;

protected:
    explicit CFittedPrintSetting(const char* recordName) : recordName_(recordName) {}
    void SerializeOwn(CArchive& ar) override;

private:
    const char* recordName_;
};

// Logic double-code diagram.
class CArrowPrintSetting : public CFittedPrintSetting {
public:
    CArrowPrintSetting() : CFittedPrintSetting("CArrowPrintSetting") {}
};

// Precedence diagram.
class CPertPrintSetting : public CFittedPrintSetting {
public:
    CPertPrintSetting() : CFittedPrintSetting("CPertPrintSetting") {}
};

}  // namespace tarnevo

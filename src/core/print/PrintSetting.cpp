/*
 * Stores and restores the print settings in a fixed field order, the same calls serving both
 * directions. The shared part comes first, with the title block nested in it, and each view then
 * appends a versioned part through SerializeOwn.
 */
#include "print/PrintSetting.h"

#include "model/archive/Archive.h"

namespace tarnevo {

void CTitlePrintSetting::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CTitlePrintSetting");
    ar.Text(mainTitle);
    ar.Text(title1);
    ar.Text(title2);
    ar.Text(title3);
    ar.Int32(printInfo);
    ar.Int32(printPageNumbers);
    ar.Font(infoFont);
    ar.RawEnum(infoColour);
    ar.Font(titleFont);
    ar.RawEnum(titleColour);
    ar.RawWord(infoPosition);
}

void CPrintSetting::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CPrintSetting");
    ar.Int32(leftMargin);
    ar.Int32(topMargin);
    ar.Int32(rightMargin);
    ar.Int32(bottomMargin);
    ar.Int32(printOption);
    ar.Int32(frameEachPage);
    ar.Int32(calendarEachPage);
    title.Serialize(ar);
    // Must stay last: the virtual call puts the view's part, with a version word of its own, after
    // the title block.
    SerializeOwn(ar);
}

void CGantPrintSetting::SerializeOwn(CArchive& ar) {
    ar.Version(ownVersion, {1}, "CGantPrintSetting");
    ar.Int32(fitPagesWide);
    ar.Int32(printBarChart);
    ar.Int32(printWorkTable);
    ar.RawWord(calendarPosition);
}

void CScaleArrowPrintSetting::SerializeOwn(CArchive& ar) {
    ar.Version(ownVersion, {1}, "CScaleArrowPrintSetting");
    ar.Int32(fitPagesWide);
    ar.Int32(fitPagesHigh);
    ar.RawWord(calendarPosition);
}

void CFittedPrintSetting::SerializeOwn(CArchive& ar) {
    // The name comes from the derived constructor, so two views share this layout under different
    // record names.
    ar.Version(ownVersion, {1}, recordName_);
    ar.Int32(fitPagesWide);
    ar.Int32(fitPagesHigh);
}

}  // namespace tarnevo

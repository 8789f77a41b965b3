/*
 * Stores one grouping level in the order of the calls, which puts the text colour before the font,
 * unlike the members.
 */
#include "table/GroupTerm.h"

#include "model/archive/Archive.h"
#include "model/archive/StoredColour.h"

namespace tarnevo {

void CGroupTerm::Serialize(CArchive& ar) {
    ar.Version(version, {1}, "CGroupTerm");
    ar.Text(codeName);
    ar.Int32(ascending);
    StoredColour(ar, backColour);
    StoredColour(ar, textColour);
    ar.Font(font);
    ar.RawWord(summaryPosition);
}

}  // namespace tarnevo

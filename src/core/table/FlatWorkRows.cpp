/*
 * Turns the project's flattened works into table rows on request, keeping no list of its own.
 */
#include "table/FlatWorkRows.h"

#include "model/MainProject.h"

namespace tarnevo {

size_t CFlatWorkRows::RowCount() const {
    return project_.displayWorks.size();
}

CTableRow CFlatWorkRows::RowAt(size_t row) const {
    CTableRow result;
    // The index is not checked here, so it must be below RowCount().
    result.work = project_.displayWorks[row];
    result.height = project_.barDocument.tableSetting.rowHeight;
    return result;
}

}  // namespace tarnevo

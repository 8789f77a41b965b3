#pragma once

#include "table/TableRowSource.h"

namespace tarnevo {

class CMainProject;

// The rows of a plan without grouping: its flattened works (`displayWorks`) in order, each as
// high as the table setting's row height. The project outlives the source.
class CFlatWorkRows : public CTableRowSource {
public:
    explicit CFlatWorkRows(const CMainProject& project) : project_(project) {}

    size_t RowCount() const override;
    CTableRow RowAt(size_t row) const override;

private:
    const CMainProject& project_;
};

}  // namespace tarnevo

#pragma once

#include <cstddef>

#include "table/TableRow.h"

namespace tarnevo {

// Where the work table and the bar chart take their rows from, top to bottom. The table asks
// for rows one at a time, so a source answers from the model's derived lists as they are now
// and never needs to be told of a refresh.
class CTableRowSource {
public:
    virtual ~CTableRowSource() = default;

    virtual size_t RowCount() const = 0;
    // `row` < RowCount().
    virtual CTableRow RowAt(size_t row) const = 0;
};

}  // namespace tarnevo

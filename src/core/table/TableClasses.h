#pragma once

namespace tarnevo {

class CClassRegistry;

// The persistent classes of the work table's records: columns, filters, grouping, sorting,
// the row tree and the classification codes.
void RegisterTableClasses(CClassRegistry& registry);

}  // namespace tarnevo

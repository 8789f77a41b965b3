#pragma once

#include <memory>
#include <vector>

#include "model/archive/PersistentObject.h"

namespace tarnevo {

// Base of every persistent resource record, so that their nested lists take only these.
class CResourceRecord : public CObject {};

// An owned list of resource records, as they nest in one another.
using ResourceList = std::vector<std::unique_ptr<CResourceRecord>>;

}  // namespace tarnevo

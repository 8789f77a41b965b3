#pragma once

namespace tarnevo {

class CClassRegistry;

// The persistent classes of the resource records: the three assignment kinds, their base and
// the further records that may nest in their lists.
void RegisterResourceClasses(CClassRegistry& registry);

}  // namespace tarnevo

#include "resource/ResourceClasses.h"

#include "model/archive/ClassRegistry.h"

namespace tarnevo {

void RegisterResourceClasses(CClassRegistry& registry) { (void)registry; }

}  // namespace tarnevo

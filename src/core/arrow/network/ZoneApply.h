#pragma once

namespace tarnevo {

// How a rebuilt zone replaces the old one: every node and relation line made anew, or the old
// ones kept where the rebuild gives them again. Both give the same network; the second keeps
// the list positions and rows of what the change did not touch.
enum class EZoneApply { Fresh, KeepStanding };

}  // namespace tarnevo

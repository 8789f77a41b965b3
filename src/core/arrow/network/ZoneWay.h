#pragma once

namespace tarnevo {

// How a change rebuilds the arrow network around the nodes it touches.
// - Fresh: the zone is every node that relation lines of any kind join to the touched ones,
//   and every node and relation line of it is made anew.
// - KeepStanding: the same zone, but the old nodes and lines are kept where the rebuild gives
//   them again. Both give the same network; the second keeps list positions and rows.
// - Bounded: the zone is only what plain lines join to the touched nodes. A typed or lagged
//   line that leaves it ends at its old node outside, which stays as it is. On a plan whose
//   typed relations join nearly every node, this is what makes an edit cost what it changes.
enum class EZoneWay { Fresh, KeepStanding, Bounded };

}  // namespace tarnevo

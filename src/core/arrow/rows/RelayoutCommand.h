#pragma once

namespace tarnevo {

class CMainProject;

// The re-layout command (重新布图): asks first, since every row of the main network is given
// again and cannot be had back; on OK lays it out and ends the change like any other.
class CRelayoutCommand {
public:
    static constexpr const char* kQuestion =
        "重新布图将打乱原有的布图,并且不可恢复!你确认要做这一操作吗？";

    // True when the user confirmed and the network was laid out again.
    static bool Run(CMainProject& project);
};

}  // namespace tarnevo

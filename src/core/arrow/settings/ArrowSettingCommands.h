#pragma once

namespace tarnevo {

class CMainProject;

// The commands of the 格式 menu on the arrow diagrams' look: each runs its dialog through the
// document's Ui on a copy of the settings and, on a confirmation, hands the result to the
// main project, whose operation ends the change with one refresh. A cancelled dialog changes
// nothing.
class CArrowSettingCommands {
public:
    // The project outlives the commands.
    explicit CArrowSettingCommands(CMainProject& project) : project_(project) {}

    // "双代号图属性的设置": rows to the new layer distance, relation lines placed again.
    bool EditArrowSetting();
    // "网络图属性设置": colours and line widths.
    bool EditColours();
    // "网络图行标注设置": the row annotations.
    bool EditRowFlags();
    // "重新布图": asks first (CRelayoutCommand).
    bool Relayout();

private:
    CMainProject& project_;
};

}  // namespace tarnevo

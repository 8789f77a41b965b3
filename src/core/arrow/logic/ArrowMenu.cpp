/*
 * Turns a hit kind into a menu kind, and a menu kind into its fixed entries; the two steps are
 * separate, so the choice can be made without touching the texts.
 */
#include "arrow/logic/ArrowMenu.h"

namespace tarnevo {

EArrowMenu MenuFor(EArrowHitKind kind) {
    switch (kind) {
        case EArrowHitKind::Nothing: return EArrowMenu::Diagram;
        case EArrowHitKind::LineStart:
        case EArrowHitKind::LineEnd:
        case EArrowHitKind::LineMiddle: return EArrowMenu::Work;
        default: return EArrowMenu::None;
    }
}

const std::vector<CMenuEntry>& MenuEntries(EArrowMenu menu) {
    // The static lists are built on the first call and kept, so the returned references stay valid
    // afterwards.
    static const std::vector<CMenuEntry> kNone;
    static const std::vector<CMenuEntry> kDiagram = {
        {"颜色线宽设置", {}}, {"双代号图样式", {}}, {"手动分组", {}}, {"导航图", {}}};
    static const std::vector<CMenuEntry> kWork = {
        {"任务信息", {}},
        {"隐藏子任务", {}},
        {"显示子任务", {}},
        {"升为子工程", {}},
        {"降级为工作", {}},
        {"合并工程", {{"子网方式", {}}, {"归并方式", {}}}},
    };
    switch (menu) {
        case EArrowMenu::Diagram: return kDiagram;
        case EArrowMenu::Work: return kWork;
        case EArrowMenu::None: break;
    }
    return kNone;
}

}  // namespace tarnevo

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/Colour.h"
#include "platform/DialogModel.h"

namespace tarnevo {

class CPlanSetting;
class Ui;

// The colours and line widths dialog "网络图属性设置": one colour and, where shown, one width
// (1..5) per item of the plan settings; "缺省" puts the defaults of a new plan back.
//
// It edits copies; Store() writes them into a plan setting after a confirmation, so a
// cancelled dialog changes nothing.
class CNetworkColourDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "网络图属性设置";
    static constexpr int32_t kWidthMin = 1;
    static constexpr int32_t kWidthMax = 5;

    // The items in dialog order: 关键工作 ... 完成工作, then the hidden background.
    enum EItem : int {
        Critical,
        Normal,
        Auxiliary,
        Interruption,
        SubProject,
        SubWork,
        Float,
        Relation,
        FrontLine,
        TimeScale,
        Frame,
        Finished,
        Background,
        ItemCount
    };

    struct CItem {
        CColour colour = 0;
        int32_t width = 0;  // 0 for the items that have no width
    };

    explicit CNetworkColourDialogModel(const CPlanSetting& setting);

    static const char* Label(int item);
    static bool ColourShown(int item) { return item != Background; }
    // Sub-project, sub-project work, relation line and time-scale line keep their widths
    // without showing them; the completed work and the background have none.
    static bool WidthShown(int item);
    static bool HasWidth(int item);

    CItem& Item(int item) { return items_[static_cast<size_t>(Clamp(item))]; }
    const CItem& Item(int item) const { return items_[static_cast<size_t>(Clamp(item))]; }

    // "缺省": every colour and width of the table back to its default.
    void RestoreDefaults();

    // "确定": every shown width must lie in 1..5, else a message naming the item and false.
    bool Confirm(Ui& ui);
    int refusedItem = -1;

    // Writes every colour and width into the setting; nothing else of it changes.
    void Store(CPlanSetting& setting) const;

private:
    static int Clamp(int item) { return item < 0 ? 0 : item >= ItemCount ? ItemCount - 1 : item; }

    std::vector<CItem> items_;
};

}  // namespace tarnevo

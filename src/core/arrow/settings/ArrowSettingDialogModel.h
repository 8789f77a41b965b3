#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arrow/settings/ArrowSetting.h"
#include "arrow/settings/TextShow.h"
#include "base/Colour.h"
#include "base/FontRecord.h"
#include "platform/DialogModel.h"
#include "table/FieldCatalogue.h"

namespace tarnevo {

class CBaseProject;
class Ui;

// The double-code diagram settings dialog "双代号图属性的设置": rest days, staggering, the front
// line, single start and end, the spacing and node radii with their ranges, the number font and
// the grid of work-information display items (position, field, font and colour).
//
// It edits copies; Result() gives the setting to store after a confirmation, so a cancelled
// dialog leaves the plan's setting as it was.
class CArrowSettingDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "双代号图属性的设置";
    static constexpr const char* kErrorCaption = "错误";
    static constexpr int kGridColumns = 3;
    static constexpr int kPositionCount = 10;
    static constexpr int32_t kLayerDistanceMin = CArrowSetting::kLayerDistanceMin;
    static constexpr int32_t kLayerDistanceMax = CArrowSetting::kLayerDistanceMax;
    static constexpr int32_t kLogicLineMin = CArrowSetting::kLogicLineMin;
    static constexpr int32_t kLogicLineMax = CArrowSetting::kLogicLineMax;
    static constexpr int32_t kRadiusMin = CArrowSetting::kRadiusMin;
    static constexpr int32_t kRadiusMax = CArrowSetting::kRadiusMax;

    // The value a refused confirmation points at, so the dialog can put the focus there.
    enum class EValue {
        None,
        LayerDistance,
        LogicLineLength,
        HorizontalRadius,
        VerticalRadius,
        Grid
    };

    // `project` names the classification codes of the field list; it outlives the model.
    CArrowSettingDialogModel(const CArrowSetting& setting, const CBaseProject& project);

    // --- the radio pairs, the check box and the spin edits ---
    int32_t restDaysShown;   // 休息日: 1 出现, 0 不出现
    int32_t staggered;       // 是否进行点错开: 1 错开, 0 不错开
    int32_t frontLineShown;  // 前锋线: 1 画, 0 不画
    int32_t singleStartEnd;  // 单起单终
    int32_t layerDistance;
    int32_t logicLineLength;
    int32_t horizontalRadius;
    int32_t verticalRadius;
    CFontRecord numberFont;

    // "缺省设置" beside the radii: both back to 9.
    void DefaultRadii();
    // "缺省设置" beside the spacing: 层距 50, 逻辑工作线长 100.
    void DefaultSpacing();

    // --- the display item grid "显示工作信息:": "数据相对位置", "数据字段名", "字体" ---
    static const char* GridHeading(int column);
    // "顶部" ... "最右边"; empty for a position outside the table.
    static const char* PositionName(int32_t position);
    int RowCount() const { return static_cast<int>(items_.size()); }
    const CTextShow* Item(int row) const;
    // Position name, field title ("<无>" for none) and font face.
    std::string CellText(int row, int column) const;
    // "<无>", the fixed fields in id order, then the code names.
    std::vector<std::string> FieldChoices() const;
    // Sets the row's field (and its code index) from a title of the field list.
    bool ChooseField(int row, const std::string& fieldTitle);
    bool SetItemFont(int row, const CFontRecord& font, CColour colour);

    // "确定": every value within its range ("层距：请输入一个在25和200之间的整数。" and the like)
    // and every grid row either showing nothing or with its three columns filled ("第" + n +
    // "行数据有错,列数据不能为空。" titled "错误"). False keeps the dialog open with every value
    // as it was; `refused` tells which value is wrong.
    bool Confirm(Ui& ui);
    EValue refused = EValue::None;
    int refusedRow = -1;

    // The edited setting, whole; the dialog's values are kept, so it can be called again.
    CArrowSetting Result() const;

private:
    bool CellFilled(int row, int column) const;
    bool CheckRange(Ui& ui, const char* label, int32_t value, int32_t low, int32_t high,
                    EValue which);

    std::vector<CTextShow> items_;
    int32_t reservedFlag_;
    CFieldCatalogue catalogue_;
};

}  // namespace tarnevo

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "arrow/settings/RowFlagSetting.h"
#include "arrow/settings/RowFlagShow.h"
#include "base/Colour.h"
#include "base/FontRecord.h"
#include "platform/DialogModel.h"

namespace tarnevo {

class Ui;

// The row annotation dialog "网络图行标注设置": whether bands are drawn, their height, fill colour
// and text alignment, and the list of annotations, edited one row at a time ("增加", "删除",
// "<<", ">>", the row's own "确定"/"取消" and "字体").
//
// It edits copies; Result() gives the setting to store after a confirmation, so a cancelled
// dialog leaves the plan's annotations as they were.
class CRowFlagDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "网络图行标注设置";
    static constexpr int kGridColumns = 3;
    static constexpr int32_t kBandHeightMin = 1;
    static constexpr int32_t kBandHeightMax = 200;
    static constexpr int32_t kRowsMin = 1;
    static constexpr int32_t kRowsMax = 1000;

    explicit CRowFlagDialogModel(const CRowFlagSetting& setting);

    int32_t shown;       // 是否标注: 1 是, 0 否
    int32_t bandHeight;  // 框高
    CColour fillColor;   // 填充色
    int32_t alignment;   // 对齐方式, an index of AlignmentChoices()

    // "居中", "左对齐", "右对齐", in the order of the stored values.
    static std::vector<std::string> AlignmentChoices();

    // --- the annotation grid: "标注内容", "行数", "字体" ---
    static const char* GridHeading(int column);
    int RowCount() const { return static_cast<int>(flags_.size()); }
    const CRowFlagShow* Row(int row) const;
    std::string CellText(int row, int column) const;
    // The row being edited; -1 when the list is empty.
    int Current() const { return current_; }

    // The edited row's values; they reach the list on the row's "确定", on stepping to
    // another row, on adding and on the dialog's "确定".
    struct CEdit {
        std::string text;
        int32_t rows = 1;
        CColour textColor = Rgb(0, 0, 0);
        CFontRecord font = CFontRecord::Chinese("宋体", -12, 0);
    };
    CEdit edit;

    // Keeps the edited values, then makes `row` the edited one. False when the edited values
    // are refused (the message says why) or the row does not exist.
    bool SelectRow(Ui& ui, int row);
    bool CanStepBack() const { return current_ > 0; }
    bool CanStepForward() const { return current_ >= 0 && current_ + 1 < RowCount(); }
    bool StepBack(Ui& ui) { return CanStepBack() && SelectRow(ui, current_ - 1); }        // "<<"
    bool StepForward(Ui& ui) { return CanStepForward() && SelectRow(ui, current_ + 1); }  // ">>"
    // "增加": keeps the edited values, then a new annotation after the current one, in its
    // font and colour, becomes the edited row.
    bool Add(Ui& ui);
    // "删除": the current annotation goes; its neighbour becomes the edited row.
    bool Delete();
    // The row's "确定" and "取消".
    bool CommitEdit(Ui& ui);
    void RevertEdit();

    // The dialog's "确定": the band height in range and the edited row kept; false keeps the
    // dialog open with every value as it was.
    bool Confirm(Ui& ui);

    CRowFlagSetting Result() const;

private:
    void LoadEdit();

    std::vector<CRowFlagShow> flags_;
    int current_ = -1;
};

}  // namespace tarnevo

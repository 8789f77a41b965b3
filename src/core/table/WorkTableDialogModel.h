#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Colour.h"
#include "base/FontRecord.h"
#include "platform/DialogModel.h"
#include "table/FieldCatalogue.h"
#include "table/WorkTableSetting.h"

namespace tarnevo {

class CBaseProject;
class Ui;

// The work table settings dialog "工作表设置": a grid with one line per display position
// (field, title, alignment, width), adding and deleting columns, the fixed columns, the
// header alignment, the row height and the two fonts.
//
// It edits a copy of the table setting; the caller puts Setting() back after a confirmation,
// so a cancelled dialog leaves the plan's table as it was.
class CWorkTableDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "工作表设置";
    static constexpr const char* kDeleteQuestion = "删除这一列吗？";
    static constexpr const char* kErrorCaption = "错误";
    static constexpr int kGridColumns = 4;
    static constexpr int kWidthSpinMin = 15;
    static constexpr int kWidthSpinMax = 300;
    static constexpr int kRowHeightMin = 20;
    static constexpr int kRowHeightMax = 1000;
    static constexpr int kRowHeightSpinMax = 1064;

    // `project` names the classification codes of the field list.
    CWorkTableDialogModel(const CWorkTableSetting& setting, const CBaseProject& project);

    const CWorkTableSetting& Setting() const { return setting_; }

    // --- the grid: headings "字段", "标题", "对齐", "列宽" ---
    static const char* GridHeading(int column);
    int LineCount() const { return static_cast<int>(setting_.PositionCount()); }
    std::string CellText(int line, int column) const;
    // The line the buttons act on; -1 when there is none.
    int currentLine = 0;

    // --- the cell editors ---
    // "<无>", the fixed fields in id order, then the code names.
    std::vector<std::string> FieldChoices() const;
    // "左对齐", "居中", "右对齐".
    static std::vector<std::string> AlignmentChoices();
    bool CanEdit() const { return LineCount() > 0; }
    // Sets the line's field from a title of the field list, and its title to the field's.
    bool ChooseField(int line, const std::string& fieldTitle);
    bool SetTitle(int line, const std::string& title);
    bool ChooseAlignment(int line, const std::string& text);
    // Widths below 10 store 10.
    bool SetWidth(int line, int32_t width);

    // --- "增加", "删除" ---
    // A default column before the current line (at the end when there is none).
    bool AddColumn();
    bool CanDelete() const { return CanEdit() && currentLine >= 0 && currentLine < LineCount(); }
    // Asks "删除这一列吗？" and deletes the current line's column on OK.
    bool DeleteColumn(Ui& ui);

    // --- the setting's own values ---
    int32_t fixedColumns;
    int32_t headerAlignment;
    int32_t rowHeight;
    CFontRecord headerFont;
    CColour headerTextColour;
    CFontRecord dataFont;
    CColour dataTextColour;
    int FixedColumnsMax() const { return LineCount(); }

    // "确定": every line must have all four cells filled or all empty, and the row height
    // must lie in 20 .. 1000; otherwise the message and false (the dialog stays open). On
    // success the values are put into Setting() with the fixed columns kept within the count.
    bool Confirm(Ui& ui);

private:
    CColumn* LineColumn(int line) const;

    CWorkTableSetting setting_;
    CFieldCatalogue catalogue_;
};

}  // namespace tarnevo

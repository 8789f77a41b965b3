/*
 * Edits a private clone of the table setting. Column changes go straight into the clone, while the
 * fixed columns, header alignment, row height, fonts and colours wait in public members until
 * Confirm has checked the input and copies them over. Setting() therefore holds the whole result
 * only after Confirm has returned true. Lines are display positions, and the cell methods reach
 * their column through LineColumn, treating a null result as a line that does not exist.
 */
#include "table/WorkTableDialogModel.h"

#include "base/DateFormat.h"
#include "platform/Ui.h"

namespace tarnevo {

CWorkTableDialogModel::CWorkTableDialogModel(const CWorkTableSetting& setting,
                                             const CBaseProject& project)
    : fixedColumns(setting.fixedColumns),
      headerAlignment(setting.headerAlignment),
      rowHeight(setting.rowHeight),
      headerFont(setting.headerFont),
      headerTextColour(setting.headerTextColour),
      dataFont(setting.dataFont),
      dataTextColour(setting.dataTextColour),
      setting_(setting.Clone()),
      catalogue_(project) {
    // The current line starts at 0, which would name a missing line in an empty grid.
    if (LineCount() == 0) currentLine = -1;
}

const char* CWorkTableDialogModel::GridHeading(int column) {
    static constexpr const char* kHeadings[kGridColumns] = {"字段", "标题", "对齐", "列宽"};
    // A column outside the grid gives an empty text, not null, so the result can be used as a
    // string directly.
    return column >= 0 && column < kGridColumns ? kHeadings[column] : "";
}

CColumn* CWorkTableDialogModel::LineColumn(int line) const {
    return setting_.ColumnAt(line);
}

std::string CWorkTableDialogModel::CellText(int line, int column) const {
    const CColumn* c = LineColumn(line);
    if (!c) return std::string();
    switch (column) {
        case 0: return catalogue_.GetFieldName(c->field, c->codeNumber);
        case 1: return c->title;
        case 2: return CColumn::AlignmentText(c->alignment);
        case 3: return IntToText(c->width);
        default: return std::string();
    }
}

std::vector<std::string> CWorkTableDialogModel::FieldChoices() const {
    std::vector<std::string> titles;
    // These texts come from the same GetFieldName that names the cells, and ChooseField parses a
    // chosen one back into field and code number.
    for (const CFieldRef& f : catalogue_.ChoosableFields())
        titles.push_back(catalogue_.GetFieldName(f.field, f.codeNumber));
    return titles;
}

std::vector<std::string> CWorkTableDialogModel::AlignmentChoices() {
    return {CColumn::AlignmentText(CColumn::kAlignLeft),
            CColumn::AlignmentText(CColumn::kAlignCentre),
            CColumn::AlignmentText(CColumn::kAlignRight)};
}

bool CWorkTableDialogModel::ChooseField(int line, const std::string& fieldTitle) {
    CColumn* c = LineColumn(line);
    const auto field = catalogue_.ParseFieldName(fieldTitle);
    // Both the line and the title must resolve before anything is written, so a refused choice
    // leaves the column as it was.
    if (!c || !field) return false;
    c->field = field->field;
    c->codeNumber = field->codeNumber;
    // This replaces a title typed earlier, so a title of the user's own has to be set after the
    // field.
    c->title = catalogue_.GetFieldName(field->field, field->codeNumber);
    return true;
}

bool CWorkTableDialogModel::SetTitle(int line, const std::string& title) {
    CColumn* c = LineColumn(line);
    if (!c) return false;
    c->title = title;
    return true;
}

bool CWorkTableDialogModel::ChooseAlignment(int line, const std::string& text) {
    CColumn* c = LineColumn(line);
    if (!c) return false;
    c->alignment = CColumn::ParseAlignment(text);
    return true;
}

bool CWorkTableDialogModel::SetWidth(int line, int32_t width) {
    CColumn* c = LineColumn(line);
    if (!c) return false;
    c->SetWidth(width);
    return true;
}

bool CWorkTableDialogModel::AddColumn() {
    const int at = currentLine >= 0 && currentLine < LineCount() ? currentLine : LineCount();
    if (!setting_.InsertColumn(at)) return false;
    // The new column becomes the current one, also when it was added at the end.
    currentLine = at;
    return true;
}

bool CWorkTableDialogModel::DeleteColumn(Ui& ui) {
    if (!CanDelete()) return false;
    if (ui.Message(kDeleteQuestion, EMessageButtons::OkCancel, EMessageIcon::Question,
                   std::string(), EMessageAnswer::Cancel) != EMessageAnswer::Ok)
        return false;
    setting_.DeleteColumn(currentLine);
    // Deleting the last of three lines leaves the current line at 2 with a count of 2, so it steps
    // back to 1. After the only line is deleted it becomes -1, which means none.
    if (currentLine >= LineCount()) currentLine = LineCount() - 1;
    return true;
}

bool CWorkTableDialogModel::Confirm(Ui& ui) {
    for (int line = 0; line < LineCount(); ++line) {
        int filled = 0;
        for (int column = 0; column < kGridColumns; ++column)
            filled += CellText(line, column).empty() ? 0 : 1;
        // Counts of 0 and 4 pass. A line whose title alone was cleared counts 3 and is refused,
        // with its number shown from 1.
        if (filled != 0 && filled != kGridColumns) {
            ui.Message("第" + IntToText(line + 1) + "行数据有错,列数据不能为空。",
                       EMessageButtons::Ok, EMessageIcon::Error, kErrorCaption);
            return false;
        }
    }
    // Both limits are allowed: 20 and 1000 pass, 19 and 1001 do not. This check and the one above
    // come before the first assignment, so a refusal leaves the clone's own values untouched.
    if (rowHeight < kRowHeightMin || rowHeight > kRowHeightMax) {
        ui.Message("请输入一个在" + IntToText(kRowHeightMin) + "和" + IntToText(kRowHeightMax) +
                       "之间的整数。",
                   EMessageButtons::Ok, EMessageIcon::Warning);
        return false;
    }
    // The limit is the count after columns were added or deleted: with five columns, -1 is stored
    // as 0 and 8 as 5. The dialog's member keeps what was entered.
    setting_.fixedColumns = fixedColumns < 0 ? 0 : fixedColumns;
    if (setting_.fixedColumns > LineCount()) setting_.fixedColumns = LineCount();
    setting_.headerAlignment = headerAlignment;
    setting_.rowHeight = rowHeight;
    setting_.headerFont = headerFont;
    setting_.headerTextColour = headerTextColour;
    setting_.dataFont = dataFont;
    setting_.dataTextColour = dataTextColour;
    return true;
}

}  // namespace tarnevo

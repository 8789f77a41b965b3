/*
 * Works on a copy of the annotation list plus one edit buffer for the current row. LoadEdit fills
 * the buffer from the row and CommitEdit writes it back after a range check, so moving to another
 * row, adding and confirming all commit first and stop if the value is refused. current_ is -1
 * exactly when the list is empty and a valid index otherwise. Result reads the list, not the
 * buffer, so the last edits are in it only after a successful Confirm.
 */
#include "arrow/settings/RowFlagDialogModel.h"

#include <memory>

#include "base/DateFormat.h"
#include "platform/Ui.h"

namespace tarnevo {

namespace {

bool RangeOk(Ui& ui, const char* label, int32_t value, int32_t low, int32_t high) {
    if (value >= low && value <= high) return true;
    ui.Message(std::string(label) + "：请输入一个在" + IntToText(low) + "和" + IntToText(high) +
                   "之间的整数。",
               EMessageButtons::Ok, EMessageIcon::Warning);
    return false;
}

}  // namespace

CRowFlagDialogModel::CRowFlagDialogModel(const CRowFlagSetting& setting)
    : shown(setting.shown ? 1 : 0),
      bandHeight(setting.bandHeight),
      fillColor(setting.fillColor),
      // The bands draw an unknown alignment centred; the dialog shows it so.
      alignment(setting.alignment >= CRowFlagSetting::Centre &&
                        setting.alignment <= CRowFlagSetting::Right
                    ? setting.alignment
                    : CRowFlagSetting::Centre) {
    // Null entries are dropped, so a row number here can differ from the index in the stored
    // setting.
    for (const auto& flag : setting.flags)
        if (flag) flags_.push_back(*flag);
    if (!flags_.empty()) current_ = 0;
    LoadEdit();
}

std::vector<std::string> CRowFlagDialogModel::AlignmentChoices() {
    return {"居中", "左对齐", "右对齐"};
}

const char* CRowFlagDialogModel::GridHeading(int column) {
    static constexpr const char* kHeadings[kGridColumns] = {"标注内容", "行数", "字体"};
    return column >= 0 && column < kGridColumns ? kHeadings[column] : "";
}

const CRowFlagShow* CRowFlagDialogModel::Row(int row) const {
    return row >= 0 && row < RowCount() ? &flags_[static_cast<size_t>(row)] : nullptr;
}

std::string CRowFlagDialogModel::CellText(int row, int column) const {
    const CRowFlagShow* flag = Row(row);
    if (!flag) return std::string();
    switch (column) {
        case 0: return flag->text;
        case 1: return IntToText(flag->rows);
        case 2: return flag->font.FaceName();
        default: return std::string();
    }
}

void CRowFlagDialogModel::LoadEdit() {
    const CRowFlagShow* flag = Row(current_);
    if (!flag) {
        edit = CEdit{};
        return;
    }
    edit.text = flag->text;
    edit.rows = flag->rows;
    edit.textColor = flag->textColor;
    edit.font = flag->font;
}

bool CRowFlagDialogModel::CommitEdit(Ui& ui) {
    if (!Row(current_)) return false;
    // Checked before anything is written, so a refusal leaves both the row and the buffer as they
    // were.
    if (!RangeOk(ui, "行数", edit.rows, kRowsMin, kRowsMax)) return false;
    CRowFlagShow& flag = flags_[static_cast<size_t>(current_)];
    flag.text = edit.text;
    flag.rows = edit.rows;
    flag.textColor = edit.textColor;
    flag.font = edit.font;
    return true;
}

void CRowFlagDialogModel::RevertEdit() {
    LoadEdit();
}

bool CRowFlagDialogModel::SelectRow(Ui& ui, int row) {
    if (!Row(row)) return false;
    // Choosing the current row again neither commits nor reloads; pending edits stay in the
    // buffer.
    if (row == current_) return true;
    if (Row(current_) && !CommitEdit(ui)) return false;
    current_ = row;
    LoadEdit();
    return true;
}

bool CRowFlagDialogModel::Add(Ui& ui) {
    if (Row(current_) && !CommitEdit(ui)) return false;
    CRowFlagShow flag;
    // model points into flags_, which the insert below may reallocate, so font and colour are
    // copied out first.
    if (const CRowFlagShow* model = Row(current_)) {
        flag.font = model->font;
        flag.textColor = model->textColor;
    }
    // An empty list puts the new row at 0. With current_ at 1 it goes in at 2, and the rows from 2
    // on move down.
    const int at = current_ < 0 ? RowCount() : current_ + 1;
    flags_.insert(flags_.begin() + at, flag);
    current_ = at;
    LoadEdit();
    return true;
}

bool CRowFlagDialogModel::Delete() {
    if (!Row(current_)) return false;
    flags_.erase(flags_.begin() + current_);
    // The same index now names the following row. Deleting the last of three steps from 2 back to
    // 1; deleting the only row gives -1, which makes LoadEdit reset the buffer.
    if (current_ >= RowCount()) current_ = RowCount() - 1;
    LoadEdit();
    return true;
}

bool CRowFlagDialogModel::Confirm(Ui& ui) {
    if (!RangeOk(ui, "框高", bandHeight, kBandHeightMin, kBandHeightMax)) return false;
    return !Row(current_) || CommitEdit(ui);
}

CRowFlagSetting CRowFlagDialogModel::Result() const {
    CRowFlagSetting setting;
    setting.shown = shown;
    setting.bandHeight = bandHeight;
    setting.fillColor = fillColor;
    // An unknown alignment was turned into Centre on construction, so it is given back as Centre
    // and not as the code first read.
    setting.alignment = alignment;
    for (const CRowFlagShow& flag : flags_)
        setting.flags.push_back(std::make_unique<CRowFlagShow>(flag));
    return setting;
}

}  // namespace tarnevo

/*
 * Keeps a working copy of a setting while a dialog edits it, then builds a new setting from that
 * copy. The constructor copies the values in, the dialog changes the public ones directly and the
 * grid rows by row number, and Result() puts both together. Edits are stored without range tests;
 * those wait for Confirm(), which has to succeed before Result() is used. The row-based calls
 * share Item() as their bounds check.
 */
#include "arrow/settings/ArrowSettingDialogModel.h"

#include <memory>

#include "base/DateFormat.h"
#include "platform/Ui.h"

namespace tarnevo {

namespace {

// These repeat the member defaults of CArrowSetting, so a default changed there has to be changed
// here too.
constexpr int32_t kDefaultRadius = 9;
constexpr int32_t kDefaultLayerDistance = 50;
constexpr int32_t kDefaultLogicLine = 100;

}  // namespace

CArrowSettingDialogModel::CArrowSettingDialogModel(const CArrowSetting& setting,
                                                   const CBaseProject& project)
    : restDaysShown(setting.restDaysShown),
      staggered(setting.staggered),
      frontLineShown(setting.frontLineShown),
      singleStartEnd(setting.singleStartEnd),
      layerDistance(setting.layerDistance),
      logicLineLength(setting.logicLineLength),
      horizontalRadius(setting.horizontalRadius),
      verticalRadius(setting.verticalRadius),
      numberFont(setting.numberFont),
      reservedFlag_(setting.reservedFlag),
      catalogue_(project) {
    // Null entries are dropped and later rows move up: if entry 1 of textShows is null, entry 2
    // becomes row 1, and Result() returns the shorter list.
    for (const auto& item : setting.textShows)
        if (item) items_.push_back(*item);
}

void CArrowSettingDialogModel::DefaultRadii() {
    horizontalRadius = kDefaultRadius;
    verticalRadius = kDefaultRadius;
}

void CArrowSettingDialogModel::DefaultSpacing() {
    layerDistance = kDefaultLayerDistance;
    logicLineLength = kDefaultLogicLine;
}

const char* CArrowSettingDialogModel::GridHeading(int column) {
    static constexpr const char* kHeadings[kGridColumns] = {"数据相对位置", "数据字段名", "字体"};
    return column >= 0 && column < kGridColumns ? kHeadings[column] : "";
}

const char* CArrowSettingDialogModel::PositionName(int32_t position) {
    // Indexed by the position stored in an item, so reordering the entries would rename the
    // positions of existing plans.
    static constexpr const char* kNames[kPositionCount] = {
        "顶部",      "底部", "顶部-左边", "顶部-右边", "底部-左边",
        "底部-右边", "左边", "右边",      "最左边",    "最右边"};
    return position >= 0 && position < kPositionCount ? kNames[position] : "";
}

const CTextShow* CArrowSettingDialogModel::Item(int row) const {
    return row >= 0 && row < RowCount() ? &items_[static_cast<size_t>(row)] : nullptr;
}

std::string CArrowSettingDialogModel::CellText(int row, int column) const {
    const CTextShow* item = Item(row);
    if (!item) return std::string();
    switch (column) {
        case 0: return PositionName(item->position);
        case 1:
            // ChooseField() gives -1 to fields other than class codes; the catalogue is asked with
            // 0 instead.
            return catalogue_.GetFieldName(item->field, item->codeIndex < 0 ? 0 : item->codeIndex);
        case 2: return item->font.FaceName();
        default: return std::string();
    }
}

bool CArrowSettingDialogModel::CellFilled(int row, int column) const {
    const CTextShow* item = Item(row);
    if (!item) return false;
    // "<无>" is the choice of showing nothing: an empty field.
    if (column == 1 && item->field == CTextShow::kNoField) return false;
    return !CellText(row, column).empty();
}

std::vector<std::string> CArrowSettingDialogModel::FieldChoices() const {
    std::vector<std::string> titles;
    for (const CFieldRef& f : catalogue_.ChoosableFields())
        titles.push_back(catalogue_.GetFieldName(f.field, f.codeNumber));
    return titles;
}

bool CArrowSettingDialogModel::ChooseField(int row, const std::string& fieldTitle) {
    const auto field = catalogue_.ParseFieldName(fieldTitle);
    // Both tests come before the first write, so an unknown title or a row outside the grid leaves
    // the items as they were.
    if (!field || !Item(row)) return false;
    CTextShow& item = items_[static_cast<size_t>(row)];
    item.field = field->field;
    // The -1 clears the former choice: a row going from class code 2 to another field would
    // otherwise keep the 2.
    item.codeIndex = field->field == WorkField::ClassCode ? field->codeNumber : -1;
    return true;
}

bool CArrowSettingDialogModel::SetItemFont(int row, const CFontRecord& font, CColour colour) {
    if (!Item(row)) return false;
    CTextShow& item = items_[static_cast<size_t>(row)];
    item.font = font;
    item.textColor = colour;
    return true;
}

bool CArrowSettingDialogModel::CheckRange(Ui& ui, const char* label, int32_t value, int32_t low,
                                          int32_t high, EValue which) {
    // Both limits are allowed: with 25 and 200, 25 passes while 24 brings the message and sets
    // `refused`.
    if (value >= low && value <= high) return true;
    ui.Message(std::string(label) + "：请输入一个在" + IntToText(low) + "和" + IntToText(high) +
                   "之间的整数。",
               EMessageButtons::Ok, EMessageIcon::Warning);
    refused = which;
    return false;
}

bool CArrowSettingDialogModel::Confirm(Ui& ui) {
    refused = EValue::None;
    refusedRow = -1;
    // The chain stops at the first failure, so one confirmation shows one message and `refused`
    // names the first wrong value in this order.
    if (!CheckRange(ui, "层距", layerDistance, kLayerDistanceMin, kLayerDistanceMax,
                    EValue::LayerDistance) ||
        !CheckRange(ui, "逻辑工作线长", logicLineLength, kLogicLineMin, kLogicLineMax,
                    EValue::LogicLineLength) ||
        !CheckRange(ui, "横向半径", horizontalRadius, kRadiusMin, kRadiusMax,
                    EValue::HorizontalRadius) ||
        !CheckRange(ui, "纵向半径", verticalRadius, kRadiusMin, kRadiusMax, EValue::VerticalRadius))
        return false;
    for (int row = 0; row < RowCount(); ++row) {
        // A row with a field and a font but position 10, which has no name, reaches 2 of 3 and is
        // refused.
        int filled = 0;
        for (int column = 0; column < kGridColumns; ++column)
            filled += CellFilled(row, column) ? 1 : 0;
        // A row that shows no field draws nothing, whatever position and font it keeps.
        if (!CellFilled(row, 1) || filled == kGridColumns) continue;
        // The message counts rows from 1 and refusedRow from 0: the third row is announced as 3
        // and stored as 2.
        ui.Message("第" + IntToText(row + 1) + "行数据有错,列数据不能为空。", EMessageButtons::Ok,
                   EMessageIcon::Error, kErrorCaption);
        refused = EValue::Grid;
        refusedRow = row;
        return false;
    }
    return true;
}

CArrowSetting CArrowSettingDialogModel::Result() const {
    // Starts from the defaults, so a member not copied below would be reset on confirmation; that
    // is why reservedFlag_ is carried along although the dialog does not offer it.
    CArrowSetting setting;
    setting.restDaysShown = restDaysShown;
    setting.staggered = staggered;
    setting.frontLineShown = frontLineShown;
    setting.singleStartEnd = singleStartEnd;
    setting.layerDistance = layerDistance;
    setting.logicLineLength = logicLineLength;
    setting.horizontalRadius = horizontalRadius;
    setting.verticalRadius = verticalRadius;
    setting.numberFont = numberFont;
    setting.reservedFlag = reservedFlag_;
    for (const CTextShow& item : items_)
        setting.textShows.push_back(std::make_unique<CTextShow>(item));
    return setting;
}

}  // namespace tarnevo

/*
 * Edits colours and line widths in a list of copies, driven by one table that ties each item to
 * its members in the plan settings. Read() fills the list in table order, both at the start and
 * for the defaults, and Store() writes it back through the same table. Item numbers index the
 * table and the list alike, so the two must keep the same order.
 */
#include "arrow/settings/NetworkColourDialogModel.h"

#include <string>

#include "base/DateFormat.h"
#include "model/PlanSetting.h"
#include "platform/Ui.h"

namespace tarnevo {

namespace {

// Where each item lives in the plan settings; one table for reading, storing and defaults.
struct CItemPlace {
    const char* label;
    CColour CPlanSetting::*colour;
    // An item with widthShown set needs a width here, or Confirm() would test a value that Store()
    // drops.
    int32_t CPlanSetting::*width;  // null: no width
    bool widthShown;
};

// Rows follow the order of EItem. A row missing at the end would still compile, leaving a null
// colour member that Read() would dereference.
constexpr CItemPlace kPlaces[CNetworkColourDialogModel::ItemCount] = {
    {"关键工作", &CPlanSetting::criticalColour, &CPlanSetting::criticalWidth, true},
    {"一般工作", &CPlanSetting::normalColour, &CPlanSetting::normalWidth, true},
    {"辅助工作", &CPlanSetting::auxiliaryColour, &CPlanSetting::auxiliaryWidth, true},
    {"工作中断", &CPlanSetting::interruptionColour, &CPlanSetting::interruptionWidth, true},
    {"子工程", &CPlanSetting::subProjectColour, &CPlanSetting::subProjectWidth, false},
    {"子工程工作", &CPlanSetting::subWorkColour, &CPlanSetting::subWorkWidth, false},
    {"时差", &CPlanSetting::floatColour, &CPlanSetting::floatWidth, true},
    {"关系线", &CPlanSetting::relationColour, &CPlanSetting::relationWidth, false},
    {"前锋线", &CPlanSetting::frontLineColour, &CPlanSetting::frontLineWidth, true},
    {"时标线", &CPlanSetting::timeScaleColour, &CPlanSetting::timeScaleWidth, false},
    {"图框", &CPlanSetting::frameColour, &CPlanSetting::frameWidth, true},
    {"完成工作", &CPlanSetting::finishedColour, nullptr, false},
    {"背景", &CPlanSetting::backgroundColour, nullptr, false},
};

std::vector<CNetworkColourDialogModel::CItem> Read(const CPlanSetting& setting) {
    std::vector<CNetworkColourDialogModel::CItem> items;
    for (const CItemPlace& place : kPlaces)
        items.push_back({setting.*place.colour, place.width ? setting.*place.width : 0});
    return items;
}

}  // namespace

CNetworkColourDialogModel::CNetworkColourDialogModel(const CPlanSetting& setting)
    : items_(Read(setting)) {}

const char* CNetworkColourDialogModel::Label(int item) {
    return item >= 0 && item < ItemCount ? kPlaces[item].label : "";
}

bool CNetworkColourDialogModel::WidthShown(int item) {
    return item >= 0 && item < ItemCount && kPlaces[item].widthShown;
}

bool CNetworkColourDialogModel::HasWidth(int item) {
    return item >= 0 && item < ItemCount && kPlaces[item].width != nullptr;
}

void CNetworkColourDialogModel::RestoreDefaults() {
    // Resets hidden values too, such as the background colour and the sub-project width.
    items_ = Read(CPlanSetting{});
}

bool CNetworkColourDialogModel::Confirm(Ui& ui) {
    refusedItem = -1;
    for (int item = 0; item < ItemCount; ++item) {
        const int32_t width = items_[static_cast<size_t>(item)].width;
        // Hidden widths pass untested, as the user could not correct them here: a relation line
        // width of 7 is kept, while 0 or 6 on a shown item is refused.
        if (!WidthShown(item) || (width >= kWidthMin && width <= kWidthMax)) continue;
        ui.Message(std::string(Label(item)) + "线宽：请输入一个在" + IntToText(kWidthMin) + "和" +
                       IntToText(kWidthMax) + "之间的整数。",
                   EMessageButtons::Ok, EMessageIcon::Warning);
        refusedItem = item;
        return false;
    }
    return true;
}

void CNetworkColourDialogModel::Store(CPlanSetting& setting) const {
    for (int item = 0; item < ItemCount; ++item) {
        const CItemPlace& place = kPlaces[item];
        setting.*place.colour = items_[static_cast<size_t>(item)].colour;
        // Finished work and background have a null member pointer, which must not be dereferenced.
        if (place.width) setting.*place.width = items_[static_cast<size_t>(item)].width;
    }
}

}  // namespace tarnevo

#pragma once

#include <string>
#include <utility>

#include "platform/DialogModel.h"

namespace tarnevo {

// The add-calendar dialog: a code and a name. The calendar dialog checks them on return.
class CAddCalendarDialogModel : public CDialogModel {
public:
    static constexpr const char* kTitle = "增加日历";
    static constexpr const char* kCodeLabel = "代号";
    static constexpr const char* kNameLabel = "名称";

    std::string code;
    std::string name;

    CAddCalendarDialogModel(std::string presetCode, std::string presetName)
        : code(std::move(presetCode)), name(std::move(presetName)) {}
};

}  // namespace tarnevo

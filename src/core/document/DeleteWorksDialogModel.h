#pragma once

#include <utility>
#include <vector>

#include "platform/DialogModel.h"

namespace tarnevo {

class CWork;

// The delete-works dialog's model: the works offered for deletion, in the order shown.
class CDeleteWorksDialogModel : public CDialogModel {
public:
    explicit CDeleteWorksDialogModel(std::vector<CWork*> offered) : works(std::move(offered)) {}

    std::vector<CWork*> works;
};

}  // namespace tarnevo

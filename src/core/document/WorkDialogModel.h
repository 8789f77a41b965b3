#pragma once

#include "platform/DialogModel.h"

namespace tarnevo {

class CWork;

enum class EWorkDialogMode { Add = 0, Modify = 1 };

// The work dialog's model: the work object under edit (a new work, or a copy of an existing
// one) and the mode. The caller owns the work and reads it back after a confirmation.
class CWorkDialogModel : public CDialogModel {
public:
    CWorkDialogModel(CWork& edited, EWorkDialogMode dialogMode) : work(edited), mode(dialogMode) {}

    CWork& work;
    EWorkDialogMode mode;
};

}  // namespace tarnevo

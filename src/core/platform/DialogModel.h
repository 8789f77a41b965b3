#pragma once

namespace tarnevo {

// Base of the dialog models: the values and rules of a dialog, kept apart from its widgets.
// The desktop program finds the Qt dialog for a model by its dynamic type.
class CDialogModel {
public:
    virtual ~CDialogModel() = default;
};

}  // namespace tarnevo

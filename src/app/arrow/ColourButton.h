#pragma once

#include <QPushButton>

#include "base/Colour.h"

namespace tarnevo {

// A button that shows a colour as its face and opens the colour chooser when pressed; the
// chosen colour is reported by colourChosen and kept as the button's own.
class CColourButton : public QPushButton {
    Q_OBJECT

public:
    explicit CColourButton(CColour colour, QWidget* parent = nullptr);

    CColour Colour() const { return colour_; }
    void SetColour(CColour colour);

signals:
    void colourChosen(tarnevo::CColour colour);

private:
    void Choose();

    CColour colour_;
};

}  // namespace tarnevo

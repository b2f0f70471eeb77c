// A push button whose caption wraps onto further lines when it does not fit its width, as the
// launcher's long captions ("Трансформаторы НЧ/ВЧ") need at the button size of the main window.
#pragma once

#include <QPushButton>

namespace kelvra {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvra

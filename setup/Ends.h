// The installer's last window: the update is installed.
#pragma once

#include "setup/SetupWindow.h"

namespace kelvra::setup {

class Ends : public SetupWindow {
    Q_OBJECT
public:
    explicit Ends(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kelvra::setup

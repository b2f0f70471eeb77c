// The installer's first window: what it installs and a reminder that Kelvra must be installed.
#pragma once

#include "setup/SetupWindow.h"

namespace kelvra::setup {

class SingleInstance;

class Start : public SetupWindow {
    Q_OBJECT
public:
    explicit Start(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void cancel();
    void proceed();
};

// Shows Start, or, when another installer is running, says so and returns nullptr.
Start* openStart(const SingleInstance& instance);

// The message of a cancelled installation.
void reportNotInstalled();

} // namespace kelvra::setup

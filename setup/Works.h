// The installer's main window: the folder of the existing installation, the folder picker, and the
// installation with its progress bar; one second after success it hands over to Ends.
#pragma once

#include "setup/SetupWindow.h"

#include <QPointer>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QTimer;

namespace kelvra::setup {

class Dial;

class Works : public SetupWindow {
    Q_OBJECT
public:
    explicit Works(QWidget* parent = nullptr);

    void browse();
    void install();
    void cancel();
    void finish();

protected:
    bool event(QEvent* event) override;

private:
    void showInstallPath();
    void listFolder();

    QLineEdit* text1_;
    QListWidget* file1_;
    QProgressBar* progress_;
    QTimer* timer1_;
    QPointer<Dial> dial_;
};

} // namespace kelvra::setup

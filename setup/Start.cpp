/*
 * The installer's first window, with a title, a notice and Cancel and Continue buttons. Continue
 * hands the window's place to a new Works window. Cancel reports that nothing was installed and
 * closes. openStart opens this window only when the single-instance lock was acquired; otherwise
 * it shows an error and returns null.
 */
#include "setup/Start.h"

#include "setup/Installer.h"
#include "setup/SingleInstance.h"
#include "setup/Works.h"

#include <QLabel>
#include <QPushButton>

namespace kelvra::setup {

Start::Start(QWidget* parent) : SetupWindow(QStringLiteral("Start"), parent) {
    auto* title = new QLabel(tr("Установка обновления программы Kelvra V2.23"), this);
    title->setObjectName(QStringLiteral("Label1"));
    title->setFont(serifTitleFont(18));
    title->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setGeometry(20, 20, 440, 90);

    auto* notice = new QLabel(tr("Убедитесь что программа Kelvra установлена на Вашем компьютере !"), this);
    notice->setObjectName(QStringLiteral("Label2"));
    QFont bold = notice->font();
    bold.setBold(true);
    notice->setFont(bold);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setGeometry(20, 130, 440, 60);

    auto* cancelButton = new QPushButton(tr("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("Command1"));
    cancelButton->setGeometry(60, 230, 140, 32);
    connect(cancelButton, &QPushButton::clicked, this, &Start::cancel);

    auto* proceedButton = new QPushButton(tr("Продолжить"), this);
    proceedButton->setObjectName(QStringLiteral("Command2"));
    proceedButton->setGeometry(280, 230, 140, 32);
    proceedButton->setDefault(true);
    connect(proceedButton, &QPushButton::clicked, this, &Start::proceed);
}

// With red 255 and green 20, the gradient runs from magenta at the top to red at the bottom.
void Start::paintEvent(QPaintEvent*) { paintGradient(255, 20); }

void Start::cancel() {
    // The message box runs first; only after it is dismissed does the window close and delete
    // itself.
    reportNotInstalled();
    close();
}

// Works has no parent. handOverTo shows it in this window's place and then closes this one.
void Start::proceed() { handOverTo(new Works()); }

// The lock lives in instance, not in the window, so the caller keeps it alive while the installer
// runs. QLockFile releases the lock when it is destroyed.
Start* openStart(const SingleInstance& instance) {
    if (!instance.acquired()) {
        showSetupMessage({Start::tr("Уже запущена одна версия программы установки!"), QMessageBox::Critical,
                          QString::fromUtf8(kSetupTitle)});
        // A null return tells the caller that no window was opened.
        return nullptr;
    }
    // Start has no parent and deletes itself when closed.
    auto* start = new Start();
    start->show();
    return start;
}

void reportNotInstalled() {
    showSetupMessage(
        {Start::tr("Обновление для Kelvra не было установлено!"), QMessageBox::NoIcon, QString::fromUtf8(kSetupTitle)});
}

} // namespace kelvra::setup

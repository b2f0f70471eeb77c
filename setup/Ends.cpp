/*
 * The installer's final window shows a centred serif notice that the update is installed. Its OK
 * button closes the window, which then deletes itself.
 */
#include "setup/Ends.h"

#include <QLabel>
#include <QPushButton>

namespace kelvra::setup {

Ends::Ends(QWidget* parent) : SetupWindow(QStringLiteral("Ends"), parent) {
    auto* notice = new QLabel(tr("Обновление Kelvra V2.2 установлено!"), this);
    notice->setObjectName(QStringLiteral("Label1"));
    notice->setFont(serifTitleFont(26));
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setGeometry(20, 30, 440, 160);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setGeometry(180, 230, 120, 32);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

// With red 50 and green 255, the gradient runs from pale cyan at the top to green at the bottom.
void Ends::paintEvent(QPaintEvent*) { paintGradient(50, 255); }

} // namespace kelvra::setup

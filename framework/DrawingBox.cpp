#include "framework/DrawingBox.h"

#include <QFile>
#include <QPainter>

namespace kelvra {

DrawingBox::DrawingBox(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

QString DrawingBox::resourcePath(int number) { return QStringLiteral(":/drawings/%1.svg").arg(number); }

void DrawingBox::setDrawing(int number) {
    if (number == number_)
        return;
    const QString path = resourcePath(number);
    if (QFile::exists(path) && renderer_.load(path)) {
        number_ = number;
    } else {
        number_ = 0;
    }
    update();
}

void DrawingBox::clearDrawing() {
    number_ = 0;
    update();
}

void DrawingBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (number_ == 0 || !renderer_.isValid())
        return;
    const QRectF area = contentsRect().adjusted(2, 2, -2, -2);
    QSizeF size = renderer_.defaultSize();
    size.scale(area.size(), Qt::KeepAspectRatio);
    const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                        size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer_.render(&painter, target);
}

} // namespace kelvra

/*
 * Shows numbered SVG drawings from the :/drawings resources, rendered by vectorPicture into a
 * cached image in device pixels. setDrawing reads a drawing's natural size once and empties the
 * cache; paintEvent fits that size into the contents rect keeping its aspect ratio, and renders
 * again only when the pixel size changes.
 */
#include "framework/DrawingBox.h"

#include "framework/VectorPicture.h"

#include <QFile>
#include <QPainter>

#include <cmath>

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
    // Setting the drawing already shown keeps the cached image.
    if (number == number_)
        return;
    const QString path = resourcePath(number);
    naturalSize_ = QFile::exists(path) ? vectorPictureSize(path) : QSize();
    // A missing file or one with no readable size both leave number_ 0, which paintEvent draws
    // nothing for.
    number_ = naturalSize_.isEmpty() ? 0 : number;
    drawn_ = QImage();
    update();
}

void DrawingBox::clearDrawing() {
    number_ = 0;
    drawn_ = QImage();
    update();
}

void DrawingBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (number_ == 0)
        return;
    const QRectF area = contentsRect().adjusted(2, 2, -2, -2);
    QSizeF size = naturalSize_;
    size.scale(area.size(), Qt::KeepAspectRatio);
    const qreal density = devicePixelRatioF();
    // E.g. a 100×50 drawing in a 300×300 area at ratio 1.5 scales to 300×150 and renders at
    // 450×225 pixels.
    const QSize pixels(qRound(size.width() * density), qRound(size.height() * density));
    if (pixels.isEmpty())
        return;
    if (drawn_.size() != pixels) {
        drawn_ = vectorPicture(resourcePath(number_), pixels);
        drawn_.setDevicePixelRatio(density);
    }
    const QRectF target(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2, size.width(),
                        size.height());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, drawn_);
}

} // namespace kelvra

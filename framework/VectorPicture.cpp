#include "framework/VectorPicture.h"

#include <QImageReader>

namespace kelvra {

QSize vectorPictureSize(const QString& path) {
    QImageReader reader(path, "svg");
    return reader.canRead() ? reader.size() : QSize();
}

QImage vectorPicture(const QString& path, QSize pixels) {
    QImageReader reader(path, "svg");
    reader.setScaledSize(pixels);
    return reader.read();
}

} // namespace kelvra

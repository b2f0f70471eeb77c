// The suite's drawings are SVG files. They are read through Qt's SVG image plug-in, which loads the
// SVG library when the first drawing is shown instead of when the program starts.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace kelvra {

// The picture's own size; empty when the file cannot be read as SVG.
QSize vectorPictureSize(const QString& path);

// The picture drawn to exactly `pixels` on a transparent ground; a null image when the file cannot be
// read as SVG.
QImage vectorPicture(const QString& path, QSize pixels);

} // namespace kelvra

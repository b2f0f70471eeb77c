// Renders every compiled-in drawing to PNG files (<number>.png and <number>@2x.png) in the folder
// given on the command line, so the whole set can be reviewed at a glance. With --icons <folder> it
// renders the application icon instead, as a desktop icon set (hicolor/<n>x<n>/apps/kelvra.png), and
// as the window icon's pixels for the program to compile in (kelvra_icon_pixels.h), so the program
// needs no image reader to show it.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage renderIcon(QSvgRenderer& renderer, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image;
}

// The sizes a window icon is shown at, as 0xAARRGGBB words (QImage::Format_ARGB32).
bool writeWindowIconPixels(QSvgRenderer& renderer, const QString& path) {
    QByteArray text = "// Made by render_gallery --icons from resources/icons/kelvra.svg.\n#pragma once\n\n"
                      "#include <cstdint>\n\nnamespace kelvra {\n\n";
    QByteArray table = "struct WindowIconImage {\n    int size;\n    const std::uint32_t* argb;\n};\n\n"
                       "inline constexpr WindowIconImage kWindowIconImages[] = {\n";
    for (const int size : {16, 32, 48, 64, 128}) {
        const QImage image = renderIcon(renderer, size);
        text += "inline constexpr std::uint32_t kWindowIcon" + QByteArray::number(size) + "[] = {";
        for (int y = 0; y < size; ++y) {
            text += "\n   ";
            for (int x = 0; x < size; ++x)
                text += " 0x" + QByteArray::number(image.pixel(x, y), 16).rightJustified(8, '0') + ',';
        }
        text += "\n};\n\n";
        table += "    {" + QByteArray::number(size) + ", kWindowIcon" + QByteArray::number(size) + "},\n";
    }
    text += table + "};\n\n} // namespace kelvra\n";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

int renderIconSet(const QString& folder) {
    QSvgRenderer renderer(QStringLiteral(":/icons/kelvra.svg"));
    if (!renderer.isValid())
        return 1;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(sizeFolder);
        if (!renderIcon(renderer, size).save(sizeFolder + QStringLiteral("/kelvra.png")))
            return 1;
    }
    return writeWindowIconPixels(renderer, folder + QStringLiteral("/kelvra_icon_pixels.h")) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--icons")
        return renderIconSet(QString::fromLocal8Bit(argv[2]));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    QDir().mkpath(folder);
    int count = 0;
    for (QDirIterator it(QStringLiteral(":/drawings")); it.hasNext();) {
        const QString path = it.next();
        QSvgRenderer renderer(path);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "invalid drawing %s\n", qPrintable(path));
            return 1;
        }
        for (const int scale : {1, 2}) {
            QImage image(renderer.defaultSize() * scale, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            painter.end();
            const QString suffix = scale == 1 ? QString() : QStringLiteral("@2x");
            image.save(QDir(folder).filePath(QFileInfo(path).baseName() + suffix + ".png"));
        }
        ++count;
    }
    std::printf("%d drawings rendered to %s\n", count, qPrintable(folder));
    return 0;
}

// Renders every compiled-in drawing to PNG files (<number>.png and <number>@2x.png) in the folder
// given on the command line, so the whole set can be reviewed at a glance. With --icons <folder> it
// renders the application icon instead, as a desktop icon set (hicolor/<n>x<n>/apps/kelvra.png).
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace {

int renderIconSet(const QString& folder) {
    QSvgRenderer renderer(QStringLiteral(":/icons/kelvra.svg"));
    if (!renderer.isValid())
        return 1;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(sizeFolder);
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        if (!image.save(sizeFolder + QStringLiteral("/kelvra.png")))
            return 1;
    }
    return 0;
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

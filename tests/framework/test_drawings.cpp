// Every drawing a window names is compiled in, renders to a non-empty picture of a sensible shape
// and is shown by DrawingBox.
#include "framework/DrawingBox.h"
#include "framework/VectorPicture.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>

using kelvra::DrawingBox;

namespace {

// The share of dark pixels in the image laid on a white ground.
double inkedShare(const QImage& picture) {
    // Drawing onto an opaque white RGB32 image makes transparent parts count as white, not dark.
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    painter.end();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // For example, 150 dark pixels in a 100×100 image give 0.015, which passes the lower 0.01
    // bound.
    return double(dark) / (image.width() * image.height());
}

} // namespace

class TestDrawings : public QObject {
    Q_OBJECT
private slots:
    void rendersEveryDrawing_data();
    void rendersEveryDrawing();
    void drawingBoxShowsKnownNumbersOnly();
    void applicationIconIsSquare();
};

void TestDrawings::rendersEveryDrawing_data() {
    QTest::addColumn<int>("number");
    const QList<int> numbers = {45,  47,  49,  55,  57,  59,  63,  65,  67,  69,  73,  75,  77,  79,  82,  83,
                                84,  85,  86,  92,  93,  94,  95,  96,  100, 110, 111, 112, 113, 114, 115, 116,
                                117, 118, 119, 121, 122, 123, 124, 130, 131, 132, 133, 134, 135, 136, 137, 138};
    // Each number becomes a data row named after the number, so a failure reports which drawing
    // failed.
    for (const int number : numbers)
        QTest::newRow(qPrintable(QString::number(number))) << number;
}

void TestDrawings::rendersEveryDrawing() {
    QFETCH(int, number);
    const QString path = DrawingBox::resourcePath(number);
    const QSize size = kelvra::vectorPictureSize(path);
    QVERIFY(!size.isEmpty());
    const double aspect = double(size.width()) / size.height();
    // The picture's natural width must be between half and four times its height.
    QVERIFY2(aspect > 0.5 && aspect < 4.0, qPrintable(QString::number(aspect)));

    const QImage picture = kelvra::vectorPicture(path, size);
    QCOMPARE(picture.size(), size);
    const double inked = inkedShare(picture);
    // Between 1% and 50% of the pixels must be inked: not blank, and not filled solid.
    QVERIFY2(inked > 0.01 && inked < 0.5, qPrintable(QString::number(inked)));
}

void TestDrawings::drawingBoxShowsKnownNumbersOnly() {
    DrawingBox box;
    box.resize(300, 200);
    // The empty box gives the baseline against which a shown drawing must add at least 1% ink.
    const double blank = inkedShare(box.grab().toImage());
    box.setDrawing(116);
    QCOMPARE(box.drawing(), 116);
    QVERIFY(inkedShare(box.grab().toImage()) > blank + 0.01);
    // A number with no drawing clears the box, so drawing() reads 0.
    box.setDrawing(999);
    QCOMPARE(box.drawing(), 0);
    box.setDrawing(45);
    box.clearDrawing();
    QCOMPARE(box.drawing(), 0);
}

void TestDrawings::applicationIconIsSquare() {
    // The icon is read from the resource system, and its natural size must be square.
    const QSize size = kelvra::vectorPictureSize(QStringLiteral(":/icons/kelvra.svg"));
    QVERIFY(!size.isEmpty());
    QCOMPARE(size.width(), size.height());
}

QTEST_MAIN(TestDrawings)
#include "test_drawings.moc"

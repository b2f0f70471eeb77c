// A bordered picture box that shows one of the suite's circuit drawings by its number. The drawing
// is vector art, drawn at the widget's device pixel ratio, so it stays sharp at any DPI, and keeps
// its aspect ratio inside the box.
#pragma once

#include <QFrame>
#include <QImage>

namespace kelvra {

class DrawingBox : public QFrame {
    Q_OBJECT
public:
    explicit DrawingBox(QWidget* parent = nullptr);

    // Shows drawing `number` (":/drawings/<number>.svg"); an unknown number leaves the box empty.
    void setDrawing(int number);
    void clearDrawing();
    int drawing() const { return number_; }

    static QString resourcePath(int number);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int number_ = 0;
    QSize naturalSize_;
    QImage drawn_; // the drawing at the size last painted, in device pixels
};

} // namespace kelvra

// The About window: program name, version, author and support address over the portrait picture.
// A click anywhere but on the address, or Esc, closes it; a click on the address starts an e-mail.
#pragma once

#include <QWidget>

namespace kelvra {

class zast : public QWidget {
    Q_OBJECT
public:
    explicit zast(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addLabel(const char* name, const QString& text, int left, int top, int width, int height,
                  const QColor& colour);
    void fitAddressLabel();
    void addPicture();
    void writeToSupport();
};

} // namespace kelvra

// The application style with its standard icons made when first drawn. Building a menu bar asks the
// style for the extension-button icon, and reading that icon's image files makes Qt probe every
// image-format plug-in it has; the main window never draws that icon, so the probe waits until an
// icon is really needed (a message box's warning sign, for example).
#pragma once

#include <QProxyStyle>

namespace kelvra {

class DeferredIconStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace kelvra

/*
 * Paints a push button whose caption wraps. The style draws the bevel, then the caption is drawn
 * with word wrap and mnemonic underlining inside the style's contents rectangle. The focus frame
 * is drawn only while the button has focus.
 */
#include "shell/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kelvra {

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    // isEnabled() selects the disabled palette colours for a disabled button.
    painter.drawItemText(textArea, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace kelvra

/*
 * Chooses a font from a list of preferred families, taking only families that the font database
 * reports as supporting Cyrillic.
 */
#include "shell/CyrillicFont.h"

namespace kelvra {

namespace {

QString firstCyrillicFamily(const QStringList& preferredFamilies) {
    const QStringList installed = QFontDatabase::families(QFontDatabase::Cyrillic);
    // The caller's order wins over the database's order; the match ignores case, but the installed
    // spelling is returned.
    for (const QString& wanted : preferredFamilies) {
        for (const QString& family : installed) {
            if (family.compare(wanted, Qt::CaseInsensitive) == 0)
                return family;
        }
    }
    // An empty name tells cyrillicFont to use the system font instead.
    return {};
}

} // namespace

QFont cyrillicFont(const QStringList& preferredFamilies, QFontDatabase::SystemFont fallback, double pointSize,
                   bool bold, bool italic) {
    const QString family = firstCyrillicFamily(preferredFamilies);
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(fallback) : QFont(family);
    // The typewriter hint keeps a monospaced look when the font matcher has to substitute the
    // family.
    if (fallback == QFontDatabase::FixedFont)
        font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont windowsDialogFont(double pointSize, bool bold) {
    return cyrillicFont({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                         QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                         QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Noto Sans"),
                         QStringLiteral("DejaVu Sans")},
                        QFontDatabase::GeneralFont, pointSize, bold, false);
}

} // namespace kelvra

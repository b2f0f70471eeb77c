// Picks a font family that can show Russian text: the first installed family of a preferred list,
// else a system font of the same kind, so a missing Windows font never leaves empty boxes.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace kelvra {

QFont cyrillicFont(const QStringList& preferredFamilies, QFontDatabase::SystemFont fallback, double pointSize,
                   bool bold, bool italic);

// The classic dialog face of the windows, in its nearest installed relative.
QFont windowsDialogFont(double pointSize, bool bold);

} // namespace kelvra

/*
 * Holds two fixed tables of 17 ratio windows each, one for products that fall on the sum and one
 * for products that fall on the difference, and hands them out as spans. Within each table the
 * windows rise with the ratio and do not overlap, so the product list of a scan reads from low to
 * high ratio. QT_TRANSLATE_NOOP only marks a label for Qt's translation tools under the context
 * kelvra::Komb; the stored label is the literal itself. The arrays and literals have static
 * storage, so the spans and label views handed out stay valid for the whole run.
 */
#include "misc/combination_tables.h"

#include "framework/translatable.h"

#include <array>

namespace kelvra {

namespace {

// Each window sits on the exact ratio F1/F2 at which the products its label names coincide with
// the output frequency; both bounds belong to the window. The labels are shown as they stand.

constexpr std::array<ProductWindow, 17> sumRows{{
    // F1/F2 = 1/7
    {0.14, 0.144, QT_TRANSLATE_NOOP("kelvra::Komb", " [8-порядка 2F2-6F1]")},
    // F1/F2 = 1/6
    {0.164, 0.168, QT_TRANSLATE_NOOP("kelvra::Komb", " [7-го порядка 2F2-5F1]")},
    // F1/F2 = 1/5
    {0.199, 0.201, QT_TRANSLATE_NOOP("kelvra::Komb", " [6-го порядка 6F1, 2F2-4F1]")},
    // F1/F2 = 1/4
    {0.249, 0.251, QT_TRANSLATE_NOOP("kelvra::Komb", " [5-го порядка 5F1, 2F2-3F1]")},
    // F1/F2 = 2/7
    {0.284, 0.288, QT_TRANSLATE_NOOP("kelvra::Komb", " [9-го порядка 3F2-6F1]")},
    // F1/F2 = 1/3
    {0.331, 0.335,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [4-го порядка 4F1, 2F-2F1] "
                                       "[8-го порядка 3F2-5F1]")},
    // F1/F2 = 2/5
    {0.399, 0.401, QT_TRANSLATE_NOOP("kelvra::Komb", " [7-го порядка 3F2-4F1, 6F1-F2]")},
    // F1/F2 = 3/7
    {0.426, 0.429, QT_TRANSLATE_NOOP("kelvra::Komb", " [10-го порядка 4F2-6F1]")},
    // F1/F2 = 1/2
    {0.499, 0.501,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [3-го порядка 3F1, 2F2-F1] [6-го порядка "
                                       "5F1-F2, 3F2-3F1] [9-го порядка 4F2-5F1]")},
    // F1/F2 = 4/7
    {0.571, 0.575, QT_TRANSLATE_NOOP("kelvra::Komb", " [11-го порядка 5F2-6F1]")},
    // F1/F2 = 3/5
    {0.599, 0.601, QT_TRANSLATE_NOOP("kelvra::Komb", " [8-го порядка 6F1-2F2, 4F2-4F1]")},
    // F1/F2 = 2/3
    {0.663, 0.667,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [5-го порядка 4F1-F2, 3F2-2F1] [10-го порядка "
                                       "5F2-5F1]")},
    // F1/F2 = 5/7
    {0.712, 0.716, QT_TRANSLATE_NOOP("kelvra::Komb", " [12-го порядка 6F2-6F1]")},
    // F1/F2 = 3/4
    {0.749, 0.751, QT_TRANSLATE_NOOP("kelvra::Komb", " [7-го порядка 5F1-2F2, 4F2-3F1]")},
    // F1/F2 = 4/5
    {0.799, 0.801, QT_TRANSLATE_NOOP("kelvra::Komb", " [9-го порядка 5F2-4F1, 6F1-3F2]")},
    // F1/F2 = 5/6
    {0.833, 0.837, QT_TRANSLATE_NOOP("kelvra::Komb", " [11-го порядка 6F2-5F1]")},
    // F1/F2 = 1; the label's 4F2-F1 meets the sum only at F1/F2 = 3/2, which no scan with
    // F1 <= F2 reaches
    {0.999, 1.01,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [2-го порядка 2F1, 2F2] [4-го порядка 3F1-f2, "
                                       "3F2-F1] [5-го порядка 4F2-F1] [6-го пордка 4F1-2F2] ["
                                       "8-го порядка 5F1-3F2, 5F2-3F1]")},
}};

// On the difference, a ratio of 1/4 means F2 = 4F1, so the output F2 - F1 equals 3F1, a
// third-order product. 2F2 - 5F1 = 8F1 - 5F1 = 3F1 as well, of order 2 + 5 = 7, and the window
// 0.249..0.251 holds 0.25. The ratios differ from the sum table: this one has 6/7 and no 2/7. Its
// windows at 1/7, 1/6, 3/7 and 5/6 sit slightly apart from the sum's.
constexpr std::array<ProductWindow, 17> differenceRows{{
    // F1/F2 = 1/7
    {0.141, 0.145, QT_TRANSLATE_NOOP("kelvra::Komb", " [6-го порядка 6F1]")},
    // F1/F2 = 1/6
    {0.166, 0.17, QT_TRANSLATE_NOOP("kelvra::Komb", " [5-го порядка 5F1]")},
    // F1/F2 = 1/5
    {0.199, 0.201, QT_TRANSLATE_NOOP("kelvra::Komb", "[4-го порядка 4F1] [8-го порядка 2F2-6F1]")},
    // F1/F2 = 1/4
    {0.249, 0.251, QT_TRANSLATE_NOOP("kelvra::Komb", " [3-го порядка 3F1] [7-го порядка 2F2-5F1]")},
    // F1/F2 = 1/3
    {0.331, 0.335,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [2-го порядка 2F1] [6-го порядка "
                                       "5F1-F2, 2F2-4F1]")},
    // F1/F2 = 2/5
    {0.399, 0.401, QT_TRANSLATE_NOOP("kelvra::Komb", " [5-го порядка 4F1-F2] [9-го порядка 3F2-6F1]")},
    // F1/F2 = 3/7
    {0.426, 0.43, QT_TRANSLATE_NOOP("kelvra::Komb", " [7-го порядка 6F1-2F2]")},
    // F1/F2 = 1/2
    {0.499, 0.501,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [4-го порядка 3F1-F2] [5-го порядка 2F2-3F1]"
                                       " [7-го порядка 5F1-2F2] [8-го порядка 3F2-5F1]")},
    // F1/F2 = 4/7
    {0.571, 0.575, QT_TRANSLATE_NOOP("kelvra::Komb", " [9-го порядка 6F1-3F2]")},
    // F1/F2 = 3/5
    {0.599, 0.601, QT_TRANSLATE_NOOP("kelvra::Komb", " [6-го порядка 4F1-2F2] [10-го порядка 4F2-6F1]")},
    // F1/F2 = 2/3
    {0.663, 0.667,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [3-го порядка 2F1-F2] [7-го порядка 3F2-4F1]"
                                       " [8-го порядка 5F1-3F2]")},
    // F1/F2 = 5/7
    {0.712, 0.716, QT_TRANSLATE_NOOP("kelvra::Komb", " [10-го порядка 6F1-4F2]")},
    // F1/F2 = 3/4
    {0.749, 0.751, QT_TRANSLATE_NOOP("kelvra::Komb", " [5-го порядка 3F1-2F2] [9-го порядка 4F2-5F1]")},
    // F1/F2 = 4/5
    {0.799, 0.801, QT_TRANSLATE_NOOP("kelvra::Komb", " [7-го порядка 4F1-3F2] [11-го порядка 5F2-6F1]")},
    // F1/F2 = 5/6
    {0.832, 0.836, QT_TRANSLATE_NOOP("kelvra::Komb", " [9-го порядка 5F1-4F2]")},
    // F1/F2 = 6/7
    {0.854, 0.858, QT_TRANSLATE_NOOP("kelvra::Komb", " [11-го порядка 6F1-5F2]")},
    // F1/F2 = 1
    {0.999, 1.01,
     QT_TRANSLATE_NOOP("kelvra::Komb", " [4-го порядка 2F2-2F1] [6-го порядка 3F2-3F1]"
                                       " [8-го порядка 4F2-4F1] [10-го порядка 5F2-5F1]")},
}};

} // namespace

// Sum windows, used by computeCombinationFrequencies when the output is MixerOutput::Sum; at a
// ratio of 1/4, F1 + F2 = 5F1, the fifth-order product the row there names. The span views the
// whole static array, so callers may keep it.
std::span<const ProductWindow> sumProductWindows() { return sumRows; }
// Difference windows, used for MixerOutput::Difference; the span covers all 17 rows of the static
// array.
std::span<const ProductWindow> differenceProductWindows() { return differenceRows; }

} // namespace kelvra

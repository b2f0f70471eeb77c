/*
 * Renders report rows into text lines. A ReportLine appends each item to line_ and counts columns_
 * in UTF-8 characters, so nextZone can pad with blanks up to the next 14-column print zone.
 * renderReport builds a fresh ReportLine for each row, dispatches every ReportItem by its kind and
 * collects the rendered strings.
 */
#include "framework/report_line.h"

#include "framework/number_rules.h"

#include <cmath>
#include <utility>

namespace kelvra {

std::string reportNumber(double value, std::string_view decimalSeparator) {
    const bool negative = value < 0;
    // Negative zero is not below 0, so it gets a blank sign. For example, -3 becomes "-" + "3" + "
    // " = "-3 ".
    return (negative ? "-" : " ") + displayText(std::fabs(value), decimalSeparator) + " ";
}

// Counts the bytes that are not 10xxxxxx, one lead byte per code point, so the two bytes of "é"
// count once.
int characterCount(std::string_view utf8) {
    int count = 0;
    for (const char c : utf8)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) // not a continuation byte
            ++count;
    return count;
}

ReportLine::ReportLine(std::string decimalSeparator) : decimalSeparator_(std::move(decimalSeparator)) {}

ReportLine& ReportLine::text(std::string_view item) {
    line_ += item;
    columns_ += characterCount(item);
    return *this;
}

ReportLine& ReportLine::number(double value) { return text(reportNumber(value, decimalSeparator_)); }

ReportLine& ReportLine::direct() { return *this; }

ReportLine& ReportLine::nextZone() {
    // The next position is column columns_ + 1; the next zone is the first one starting after it,
    // so a line already standing at a zone start moves on a whole zone.
    const int target = (columns_ / kPrintZoneWidth + 1) * kPrintZoneWidth;
    // For example, columns_ 5 gives target 14 and 9 blanks, and columns_ 14 gives target 28 and 14
    // blanks.
    line_.append(static_cast<std::size_t>(target - columns_), ' ');
    columns_ = target;
    return *this;
}

std::vector<std::string> renderReport(const std::vector<ReportRow>& rows, const std::string& decimalSeparator) {
    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const ReportRow& row : rows) {
        // A new line for each row restarts the column count at 0.
        ReportLine line(decimalSeparator);
        for (const ReportItem& item : row) {
            switch (item.kind) {
            case ReportItem::Kind::Text:
                line.text(item.text);
                break;
            case ReportItem::Kind::Number:
                line.number(item.value);
                break;
            case ReportItem::Kind::Direct:
                line.direct();
                break;
            case ReportItem::Kind::NextZone:
                line.nextZone();
                break;
            }
        }
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace kelvra

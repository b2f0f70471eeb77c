// Report lines: a line is a sequence of items (texts and numbers) joined by separators, rendered
// into text by the print-zone rules of the reports. Pure and Qt-free; the file side adds CR LF.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvra {

// Print zones are 14 characters wide and begin at columns 1, 15, 29, 43, ...
inline constexpr int kPrintZoneWidth = 14;

// A number as a report writes it: blank or minus sign, the display form with the given decimal
// separator, one trailing blank (12.5 -> " 12.5 ", -3 -> "-3 "). The caller rounds beforehand.
std::string reportNumber(double value, std::string_view decimalSeparator = ".");

// Builds one report line item by item. A separator follows each item: `direct()` (the next item
// follows at once) or `nextZone()` (the next item starts at the first print zone that begins
// after the current position, the gap filled with blanks). Columns count characters, not the
// bytes of the UTF-8 text. The rendered line carries no end-of-line characters.
class ReportLine {
public:
    explicit ReportLine(std::string decimalSeparator = ".");

    ReportLine& text(std::string_view item); // a literal text, or a text value held by a window
    ReportLine& number(double value);        // a number in the report form
    ReportLine& direct();                    // separator ';'
    ReportLine& nextZone();                  // separator ','

    const std::string& str() const { return line_; }
    operator const std::string&() const { return line_; }

private:
    std::string decimalSeparator_;
    std::string line_;
    int columns_ = 0; // characters written so far
};

// One item of a report row: a text, a number in the report form, or a separator.
struct ReportItem {
    enum class Kind { Text, Number, Direct, NextZone };
    Kind kind;
    std::string text;
    double value = 0;

    ReportItem(const char* t) : kind(Kind::Text), text(t) {}
    ReportItem(std::string t) : kind(Kind::Text), text(std::move(t)) {}
    ReportItem(double v) : kind(Kind::Number), value(v) {}
    explicit ReportItem(Kind separator) : kind(separator) {}
};
// The separators of a report row: ';' (the next item follows at once) and ',' (next print zone).
inline const ReportItem direct{ReportItem::Kind::Direct};
inline const ReportItem zone{ReportItem::Kind::NextZone};

// A report as a table: each row is the items of one line, rendered by ReportLine.
using ReportRow = std::vector<ReportItem>;
std::vector<std::string> renderReport(const std::vector<ReportRow>& rows, const std::string& decimalSeparator);

// Number of characters (code points) in UTF-8 text.
int characterCount(std::string_view utf8);

} // namespace kelvra

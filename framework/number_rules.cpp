#include "framework/number_rules.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kelvra {
namespace {

bool isSkipped(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The characters of text that val reads, with the skipped ones removed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}
    char peek() {
        while (pos_ < text_.size() && isSkipped(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

int digitValue(char c, int base) {
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d < base ? d : -1;
}

double readRadixInteger(Reader& in, int base) {
    double value = 0;
    for (int d; (d = digitValue(in.peek(), base)) >= 0; in.advance())
        value = value * base + d;
    return value;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Either mark reads as the decimal separator: users of a comma locale type "12,7" and must not get 12.
bool isDecimalSeparator(char c) { return c == '.' || c == ','; }

} // namespace

double val(std::string_view text) {
    Reader in(text);
    if (in.peek() == '&') {
        in.advance();
        const char kind = in.peek();
        if (kind == 'H' || kind == 'h') {
            in.advance();
            return readRadixInteger(in, 16);
        }
        if (kind == 'O' || kind == 'o') {
            in.advance();
            return readRadixInteger(in, 8);
        }
        return 0;
    }

    std::string number;
    bool negative = false;
    if (in.peek() == '+' || in.peek() == '-') {
        negative = in.peek() == '-';
        in.advance();
    }
    bool sawDigit = false, sawPoint = false;
    int integerDigits = 0, zerosAfterPoint = 0;
    bool significant = false;
    for (char c = in.peek(); isDigit(c) || (isDecimalSeparator(c) && !sawPoint); c = in.peek()) {
        if (isDecimalSeparator(c)) {
            sawPoint = true;
            c = '.';
        } else {
            sawDigit = true;
            if (c != '0')
                significant = true;
            if (!sawPoint && significant)
                ++integerDigits;
            if (sawPoint && !significant)
                ++zerosAfterPoint;
        }
        number += c;
        in.advance();
    }
    if (!sawDigit)
        return 0;

    long long exponent = 0;
    if (in.peek() == 'E' || in.peek() == 'e') {
        in.advance();
        bool negativeExponent = false;
        if (in.peek() == '+' || in.peek() == '-') {
            negativeExponent = in.peek() == '-';
            in.advance();
        }
        for (char c = in.peek(); isDigit(c); c = in.peek()) {
            if (exponent < 100000)
                exponent = exponent * 10 + (c - '0');
            in.advance();
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    number += 'e' + std::to_string(exponent);

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Decimal magnitude of the first significant digit tells overflow from underflow.
        const long long magnitude = (integerDigits > 0 ? integerDigits - 1 : -(zerosAfterPoint + 1)) + exponent;
        value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

double roundHalfEven(double x, int decimals) {
    if (!std::isfinite(x) || decimals < 0)
        return x;
    // Fixed-point conversion is exact and rounds ties to even on the exact binary value.
    std::array<char, 512> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed, decimals);
    if (written.ec != std::errc())
        return x;
    double rounded = 0;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded == 0 ? 0.0 : rounded;
}

namespace {

// The 15-significant-digit general form with a full stop and an upper-case exponent.
std::string generalForm(double x) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x < 0 ? "-Inf" : "Inf";
    if (x == 0)
        return "0";
    std::array<char, 64> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::general, 15);
    std::string text(buffer.data(), written.ptr);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

} // namespace

std::string displayText(double x, std::string_view decimalSeparator) {
    std::string text = generalForm(x);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string displayRounded(double x, int decimals, std::string_view decimalSeparator) {
    return displayText(roundHalfEven(x, decimals), decimalSeparator);
}

std::string signPositionText(double x) {
    const bool negative = x < 0;
    std::string digits = generalForm(std::fabs(x));
    if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.')
        digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

} // namespace kelvra

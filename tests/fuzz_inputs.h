// Inputs for the fuzz tests of the computations: a seeded source of positive values of every kind,
// and the text that names a failing set of inputs.
#pragma once

#include <QString>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>

namespace kelvra::fuzz {

// Positive values of every kind: tiny, huge, infinite, ordinary, repeated (equal) and inverted.
class InputSource {
public:
    explicit InputSource(std::uint64_t seed) : random_(seed) {}

    double next() {
        // An overflowing field text reads as infinity, so that comes too.
        static constexpr std::array<double, 11> extremes{std::numeric_limits<double>::denorm_min(),
                                                         1e-300,
                                                         1e-12,
                                                         1e-3,
                                                         0.1,
                                                         1,
                                                         1e3,
                                                         1e12,
                                                         1e300,
                                                         std::numeric_limits<double>::max(),
                                                         std::numeric_limits<double>::infinity()};
        const int kind = std::uniform_int_distribution<int>(0, 5)(random_);
        double x = 0;
        if (kind == 0)
            x = extremes[std::uniform_int_distribution<std::size_t>(0, extremes.size() - 1)(random_)];
        else if (kind == 1 && last_ > 0)
            x = last_; // equal to the value before
        else if (kind == 2 && last_ > 0 && std::isfinite(1 / last_) && 1 / last_ > 0)
            x = 1 / last_; // inverted
        else
            x = std::pow(10.0, std::uniform_real_distribution<double>(-6, 6)(random_));
        last_ = x;
        return x;
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

private:
    std::mt19937_64 random_;
    double last_ = 0;
};

inline QString inputsText(std::initializer_list<double> values) {
    QString text;
    for (double v : values)
        text += QString::number(v, 'g', 17) + ' ';
    return text;
}

} // namespace kelvra::fuzz

#include "framework/calculator_description.h"

#include "framework/number_rules.h"

#include <cstdio>
#include <cstdlib>

namespace kelvra {

namespace {

[[noreturn]] void unknownName(std::string_view calculator, std::string_view kind, std::string_view name) {
    std::fprintf(stderr, "The description of %.*s has no %.*s named %.*s\n", int(calculator.size()),
                 calculator.data(), int(kind.size()), kind.data(), int(name.size()), name.data());
    std::abort();
}

} // namespace

const InputDescription& CalculatorDescription::input(std::string_view inputName) const {
    for (const InputDescription& row : inputs)
        if (row.name == inputName)
            return row;
    unknownName(name, "input", inputName);
}

const ResultDescription& CalculatorDescription::result(std::string_view resultName, std::string_view variant) const {
    for (const ResultDescription& row : results)
        if (row.name == resultName && row.variant == variant)
            return row;
    unknownName(name, "result", resultName);
}

std::string numberedName(std::string_view pattern, int number) {
    std::string name(pattern);
    if (const std::size_t at = name.find('#'); at != std::string::npos)
        name.replace(at, 1, std::to_string(number));
    return name;
}

double roundedAsShown(const ResultDescription& result, double value) {
    return result.decimals == kAsComputed ? value : roundHalfEven(value, result.decimals);
}

} // namespace kelvra

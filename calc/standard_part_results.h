// The standard-parts results of kelvra-calc, for every calculator whose results are the parts of a
// circuit: with --series each part's standard value and the figures of the ideal and the standard
// design, with --tolerance-percent the spread of the builds and the yield.
#pragma once

#include "calc/run.h"
#include "filters/standard_parts.h"

#include <string_view>
#include <vector>

namespace kelvra::cli {

// The result pattern of each part of a design (its number filled in for "#"), in the order of the
// design's parts.
struct PartResult {
    std::string_view pattern;
    int number;
};

// The same seed gives the same numbers.
void showStandardParts(Run& run, const PartsDesign& design, const std::vector<PartResult>& parts);

} // namespace kelvra::cli

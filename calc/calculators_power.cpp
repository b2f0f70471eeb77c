#include "calc/registry.h"
namespace kelvra::cli {
void addPowerCalculators(std::vector<Calculator>&) {}
}

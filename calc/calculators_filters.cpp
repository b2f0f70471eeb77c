#include "calc/registry.h"
namespace kelvra::cli {
void addFilterCalculators(std::vector<Calculator>&) {}
}

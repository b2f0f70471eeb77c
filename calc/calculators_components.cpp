#include "calc/registry.h"
namespace kelvra::cli {
void addComponentCalculators(std::vector<Calculator>&) {}
}

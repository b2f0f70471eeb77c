#include "calc/registry.h"
namespace kelvra::cli {
void addMiscCalculators(std::vector<Calculator>&) {}
}

#include "reports/magazine.h"

namespace hibari {

void magazineTriggers(Game&) {}

}  // namespace hibari

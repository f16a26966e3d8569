#include "customers/scripts.h"

namespace hibari {

void runFloor1Script(Game&, int) {}

}  // namespace hibari

/*
 * Defines runCleanerScript and runFloor2Script, which runCustomerScripts calls for slots 7 and 8
 * and for slots 9 onward.
 */
#include "customers/scripts.h"

namespace hibari {

void runCleanerScript(Game&, int) {}
void runFloor2Script(Game&, int) {}

}  // namespace hibari

#include "customers/regulars.h"

namespace hibari {

void drawRegular(Game&, int) {}

}  // namespace hibari

#include "reports/information.h"

namespace hibari {

void refreshInfo(Game&) {}

}  // namespace hibari

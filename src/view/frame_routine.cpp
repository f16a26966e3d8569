#include "view/frame_routine.h"

namespace hibari {

void frameRoutine(Game&) {}

}  // namespace hibari

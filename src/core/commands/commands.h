#pragma once

// Every player command of the 行動 menu and the tool palette: the one path the
// menus, the palette, the headless runner and the tests all take.

#include "commands/advertising.h"
#include "commands/fire.h"
#include "commands/floors.h"
#include "commands/opinions.h"
#include "commands/part_timers.h"
#include "commands/premises.h"
#include "commands/shelves.h"

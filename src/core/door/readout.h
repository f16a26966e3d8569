#pragma once

// What the windows and the runner read of a game, the door's read-only side:
// the texts, sheets and pictures the rules make of the record for showing. The
// windows and the runner take these from here and the inputs from input.h, not
// from the rules' folders; what changes a game goes through dispatch.

// IWYU pragma: begin_exports
#include "commands/advertising.h"     // Medium, the poster prices
#include "commands/floors.h"          // the dirt labels
#include "commands/part_timers.h"     // the offers, the settings shown
#include "customers/customer_info.h"  // the customer window's content
#include "customers/purchase.h"       // the seller's offer, its repeat step
#include "reports/detail_sheet.h"     // the monthly sheet
#include "reports/information.h"      // the information labels
#include "reports/magazine.h"         // the features' articles
#include "reports/profit_graph.h"     // the profit graph
#include "sim/main_tick.h"            // the caption's figures
#include "state/format.h"             // numbers as the game writes them
#include "state/game.h"               // the record itself
#include "view/compose.h"             // the store view's frame
#include "view/draw_list.h"           // the store view's pictures
#include "view/milestone.h"           // the milestone panels' places
// IWYU pragma: end_exports

/*
 * Defines sellBook and buyBooks, which floor 1's script calls for tradeRequest 1 and 2.
 */
#include "customers/trade.h"

namespace hibari {

void sellBook(Game&, int) {}
void buyBooks(Game&, int) {}

}  // namespace hibari

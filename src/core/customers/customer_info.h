#pragma once

// The customer information window Form16 ("人"): a click on a person in the
// store view shows who it is; 追い出す throws the person out. The window
// holds no rule of its own: these functions are its handlers.

#include <array>
#include <string>

#include "state/game.h"

namespace hibari {

// One of the store view's click tests: slot `slot` as drawn on floor `floor`.
struct CustomerHitTest {
  int slot;
  int floor;
};

// The nineteen tests in the order a click runs them.
inline constexpr std::array<CustomerHitTest, 19> kCustomerHitTests = {{
    {1, 1}, {4, 1},  {2, 1},  {3, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {8, 2},  {9, 1},
    {9, 2}, {10, 1}, {10, 2}, {11, 1}, {11, 2}, {12, 1}, {12, 2}, {13, 1}, {13, 2},
}};

// True when test t finds its person under the pointer (x, y), in store-view
// pixels: the floor must be the one shown and the point strictly inside the
// 16 × 32 sprite.
bool customerHit(const GameState& s, const CustomerHitTest& t, int x, int y);

// Store-view mouse-down (any button): every test that hits selects its slot
// and shows the window modally (its Load before, its Unload after, however it
// closed); the next test runs when it has closed, with the same point, so
// overlapping people come up one after another.
void storeViewMouseDown(Game& g, int x, int y);

inline constexpr int kCustomerWindowWidth = 2760;  // twips
inline constexpr int kCustomerWindowHeight = 1875;

// What the window shows, by control name.
struct CustomerWindowContent {
  std::string NAMEh;         // name
  std::string TOSHI;         // age
  std::string HON;           // wanted genre
  std::string KAISUU = "1";  // visit count
  std::string MANZOKU;       // "している" or "してない"
  int NINGEN = 0;            // slot whose picture NINGEN shows (slot 8 wears slot 7's)
};

struct TwipsPoint {
  double left;
  double top;
};
// Where the window goes: centred on the frame window (all in twips).
TwipsPoint customerWindowPosition(double frameLeft, double frameTop, double frameWidth,
                                  double frameHeight);

// The window for selectedCustomer: its Load, the modal window, its Unload.
void openCustomerWindow(Game& g);
// What the window shows for selectedCustomer.
CustomerWindowContent customerWindowContent(const GameState& s);
// Form16 Load: stops the main tick and fills the window for selectedCustomer.
CustomerWindowContent customerWindowLoad(Game& g);
// Form16 Unload, however the window closes: the main tick runs again. Once a
// load: its buttons unload the window before it has closed.
void customerWindowUnload(Game& g);
// Command1 "閉じる": unloads the window.
void customerWindowClose(Game& g);
// Command2 "追い出す": ends selectedCustomer's visit on the spot, costs fame 1
// and popularity 3, and unloads the window.
void customerWindowEvict(Game& g);

}  // namespace hibari

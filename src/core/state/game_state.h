#pragma once

// The one record of a running game. Every rule reads and writes these fields
// directly; nothing here has behaviour beyond the two money routines.

#include <array>
#include <string>

#include "state/opt.h"

namespace hibari {

using Money = double;

inline constexpr int kFloorCount = 2;
inline constexpr int kSlotCount = 13;
inline constexpr int kRegularsPerSlot = 6;
inline constexpr int kMaxShelves[kFloorCount + 1] = {0, 24, 26};

// Item counts of the save file's records: 34 per floor, 25 or 26 per slot.
inline constexpr int kFloorRecordItems = 34;
inline constexpr int kCustomerRecordItems = 26;
// Lines 29..117 of the save file: 89 lines of three items.
inline constexpr int kTailLines = 89;

struct FloorState {
  int shelfCount = 0;
  int dirt = 0;
  int tooDirty = 0;
  int cleanWeeks = 0;
  int dirtyWeeks = 0;
  int onFire = 0;
  int fireStage = 0;
  int fireTicks = 0;
  int fireFeatureShown = 0;
  int rented = 0;
  int owned = 0;
  int rentWaived = 0;
  int cleanLevel = 0;
  Money shelfBuyThreshold = 0;
  double buyPriceFactor = 0;
  int partTimer = 0;
  Money partTimerWage = 0;
  Money monthCleaning = 0;
  Money monthRent = 0;
  Money monthShelves = 0;
  // Items of the floor record that carry no field of this floor, by item number
  // (1..34). Only the spare positions are used; see save_file for which.
  std::array<Opt<double>, kFloorRecordItems + 1> spare{};
};

enum class DoorPicture { Closed = 1, HalfOpen = 2, Open = 3 };

struct Customer {
  Opt<int> active;
  Opt<int> x;
  Opt<int> y;
  Opt<int> walkFrame;
  Opt<int> direction;  // 0 standing, 1 up-left, 2 up-right, 3 down-right, 4 down-left
  Opt<int> started;
  Opt<int> draw;
  Opt<int> route;
  Opt<int> tradeRequest;  // 1 pays, 2 sells
  Opt<int> shelfRange;
  Opt<int> frameX;
  Opt<int> frameY;
  Opt<int> maskX;
  Opt<int> maskY;
  Opt<int> sellerDraw;  // slots 1 and 4
  Opt<std::string> name;
  Opt<int> age;
  Opt<std::string> wantedGenre;
  Opt<int> stepSize;  // cleaners (7, 8) and slot 9
  int scriptStep = 0;
  int regularIndex = 0;  // person 1..6 of the slot's pool, 0 before the first visit
  // Record items with no behaviour in this slot, by item number (1..26).
  std::array<Opt<double>, kCustomerRecordItems + 1> spare{};
};

struct RegularVisits {
  int visits = 0;
};

struct GameState {
  // Money and profit
  Money funds = 0;
  Money weekProfit = 0;
  Money monthProfit = 0;
  Money yearProfit = 0;
  std::array<Money, 13> profitHistory{};  // [1] last month .. [12] twelve months ago

  // Calendar
  int year = 0;
  int month = 0;
  int week = 0;
  Opt<int> tickCount;

  // Reputation and traffic
  int fame = 0;
  int popularity = 0;
  int visitorCount = 0;
  Opt<int> spawnRange;
  Opt<int> randomDraw;
  int walkStep = 0;

  int fireInsured = 0;

  // Monthly ledger
  Money monthBookSales = 0;
  Money monthBookPurchases = 0;
  Opt<Money> monthBookNet;
  Money monthAdvertising = 0;
  Money monthOtherExpense = 0;
  Money monthOtherIncome = 0;

  // Events, magazine features and milestones
  int milestoneStage = 0;
  int milestonePanelTicks = 0;
  Opt<int> magazineFeature;
  int featureShelvesShown = 0;
  int featureCleanShown = 0;
  int featureVarietyShown = 0;
  int featureVisitorsShown = 0;
  int featureDirtyShown = 0;
  int featureNewShopShown = 0;
  int featureWindowTicks = 0;

  // Game over and trial
  int bankrupt = 0;
  Opt<int> bankruptBannerX;
  int bankruptBannerY = 0;
  int bankruptBannerFrame = 0;
  int onTrial = 0;
  int arsonExposed = 0;

  // Settings and interface state
  int speedSetting = 0;
  int currentFloor = 1;  // 1 or 2: indexes floors[]
  Opt<int> selectedCustomer;
  int priceButtonHeld = 0;
  int priceButtonTicks = 0;
  Opt<Money> offerMarketPrice;
  Opt<Money> graphScale;

  // Seller offer of the book trade; carried in slot 1's record of the save file.
  Opt<int> sellerOfferIndex;
  Opt<Money> offerListPrice;
  Opt<std::string> offerDescription;

  // Spare items: carried by the save file, used by nothing.
  Opt<double> shelfBought;
  Opt<double> spare4_3;
  Opt<double> spare4_4;
  Opt<double> spare15_4;
  Opt<double> spare8_8;
  Opt<double> spare8_9;
  // Lines 29..117 of the save file: [j][item], j = 1..89, item = 1..3. Only the
  // spare positions are used (item 1 always, item 2 for j >= 78, item 3 for j >= 14).
  std::array<std::array<Opt<double>, 4>, kTailLines + 1> tailSpare{};

  std::array<FloorState, kFloorCount + 1> floors{};  // [1] ground floor, [2] second floor
  std::array<Customer, kSlotCount + 1> customers{};  // [1..13]
  std::array<std::array<RegularVisits, kRegularsPerSlot + 1>, kSlotCount + 1> regulars{};

  // What the store view's door holders show. Not saved: the store view sets
  // them whenever it is created.
  DoorPicture doorPicture = DoorPicture::Closed;  // DOA1
  bool doorMaskShown = true;                      // DOA2 holds DOORm
};

// The only money routines. Neither refuses a payment: funds may go negative.
void spend(GameState& s, Money amount);
void earn(GameState& s, Money amount);

// Bound of every whole-number field: the loader accepts nothing beyond it, and
// the counters stop at it, so whatever the game writes it can load again, from
// any loaded state and after any number of ticks.
inline constexpr int kMaxWholeNumber = 1000000000;

// Adds `by` to a counter or position, staying within ±kMaxWholeNumber.
constexpr int addCapped(int v, long long by) {
  const long long sum = static_cast<long long>(v) + by;
  return static_cast<int>(sum > kMaxWholeNumber    ? kMaxWholeNumber
                          : sum < -kMaxWholeNumber ? -kMaxWholeNumber
                                                   : sum);
}
inline void countUp(int& v, long long by = 1) {
  v = addCapped(v, by);
}
inline void countUp(Opt<int>& v, long long by = 1) {
  v = addCapped(v.get(), by);
}

}  // namespace hibari

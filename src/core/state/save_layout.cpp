#include "state/save_layout.h"

#include <initializer_list>

namespace hibari {

namespace {

// ---- Fields -----------------------------------------------------------------

template <auto M>
SaveFieldRef gameField(GameState& s, int, int) {
  return &(s.*M);
}
template <auto M>
SaveFieldRef floorField(GameState& s, int f, int) {
  return &(s.floors[f].*M);
}
template <auto M>
SaveFieldRef customerField(GameState& s, int k, int) {
  return &(s.customers[k].*M);
}
SaveFieldRef floorSpare(GameState& s, int f, int i) {
  return &s.floors[f].spare[i];
}
SaveFieldRef customerSpare(GameState& s, int k, int i) {
  return &s.customers[k].spare[i];
}
SaveFieldRef profitHistory(GameState& s, int i, int) {
  return &s.profitHistory[i];
}
SaveFieldRef visits(GameState& s, int k, int p) {
  return &s.regulars[k][p].visits;
}
SaveFieldRef tailSpare(GameState& s, int j, int i) {
  return &s.tailSpare[j][i];
}

// A field as the tables below name it: placed on a line by the table's build.
struct Row {
  using At = SaveFieldRef (*)(GameState&, int, int);
  constexpr Row() = default;  // the record's spare
  constexpr Row(At field, const char* fieldName) : at(field), name(fieldName), spare(false) {}

  At at = nullptr;
  const char* name = "";
  int a = 0;
  int b = 0;
  bool spare = true;
  bool placed = false;  // a and b given here, not by the record the row is in
  SaveBounds bounds;

  // On floor or slot `index`.
  constexpr Row on(int index, int second = 0) const {
    Row r = *this;
    r.a = index;
    r.b = second;
    r.placed = true;
    return r;
  }
  // Holds lo..hi (or another range given the same way).
  constexpr Row within(int lo, int hi) const {
    Row r = *this;
    r.bounds.ranges[r.bounds.count++] = {lo, hi};
    return r;
  }
  // May also be left unset.
  constexpr Row orUnset() const {
    Row r = *this;
    r.bounds.unsetAllowed = true;
    return r;
  }
};

constexpr Row kSpare{};

// Whole-game fields, a floor's (floors[f]) and a customer's (customers[k]).
// Macros only to write each field's name once.
#define G(m) (Row{&gameField<&GameState::m>, #m})
#define F(m) (Row{&floorField<&FloorState::m>, "floors[#]." #m})
#define C(m) (Row{&customerField<&Customer::m>, "customers[#]." #m})

// ---- Lines 2 and 3: the floor records -----------------------------------------

// Item by item, floor 1's record and floor 2's. Floor 1's carries whole-game
// fields where floor 2's has spares; a spare keeps what the file held, in
// floors[f].spare[item].
// clang-format off
constexpr Row kFloorRecords[kFloorRecordItems + 1][kFloorCount + 1] = {
    {},
    //   floor 1                                          floor 2
    {{}, G(funds),                                        kSpare},                       //  1
    {{}, G(weekProfit),                                   kSpare},
    {{}, G(monthProfit),                                  kSpare},
    {{}, G(yearProfit),                                   kSpare},
    {{}, G(visitorCount),                                 kSpare},                       //  5
    {{}, G(fame),                                         kSpare},
    {{}, F(rentWaived),                                   F(rentWaived)},
    {{}, G(milestoneStage).within(0, 3),                  kSpare},
    {{}, G(milestonePanelTicks),                          kSpare},
    {{}, F(dirt),                                         F(dirt)},                      // 10
    {{}, F(tooDirty),                                     F(tooDirty)},
    {{}, G(magazineFeature).within(0, 6).within(10, 10),  kSpare},
    {{}, G(featureShelvesShown),                          kSpare},
    {{}, F(cleanWeeks),                                   F(cleanWeeks)},
    {{}, G(featureCleanShown),                            kSpare},                       // 15
    {{}, F(cleanLevel).within(0, 6),                      F(cleanLevel).within(0, 6)},
    {{}, kSpare,                                          kSpare},
    {{}, kSpare,                                          kSpare},
    {{}, G(featureVarietyShown),                          kSpare},
    {{}, G(featureVisitorsShown),                         kSpare},                       // 20
    {{}, G(featureDirtyShown),                            kSpare},
    {{}, F(dirtyWeeks),                                   F(dirtyWeeks)},
    {{}, G(bankrupt),                                     kSpare},
    {{}, F(onFire),                                       F(onFire)},
    // The stages a fire reaches before it burns out.
    {{}, F(fireStage).within(0, 25),                      F(fireStage).within(0, 27)},   // 25
    {{}, F(fireTicks),                                    F(fireTicks)},
    {{}, G(monthOtherExpense),                            kSpare},
    {{}, G(fireInsured),                                  kSpare},
    {{}, G(monthOtherIncome),                             kSpare},
    {{}, F(fireFeatureShown),                             F(fireFeatureShown)},          // 30
    {{}, F(rented),                                       F(rented)},
    {{}, F(owned),                                        F(owned)},
    {{}, G(onTrial),                                      kSpare},
    {{}, G(arsonExposed),                                 kSpare},
};
// clang-format on

// ---- Lines 16..28: the customer records -------------------------------------

// Slots 1-7 have 25 items, slots 8-13 26. A row names the slots it holds for
// (bit k for slot k); an item no row names is spare (customers[k].spare[item]).
struct SlotRow {
  unsigned slots;
  int item;
  Row field;
};

constexpr unsigned slots(std::initializer_list<int> ks) {
  unsigned bits = 0;
  for (int k : ks) bits |= 1u << k;
  return bits;
}
constexpr unsigned slotRange(int first, int last) {
  unsigned bits = 0;
  for (int k = first; k <= last; ++k) bits |= 1u << k;
  return bits;
}
constexpr unsigned kEverySlot = slotRange(1, kSlotCount);
constexpr int kSlotItems[kSlotCount + 1] = {0, 25, 25, 25, 25, 25, 25, 25, 26, 26, 26, 26, 26, 26};

// clang-format off
constexpr SlotRow kCustomerRecords[] = {
    // slots                          item  field
    {kEverySlot,                      1,    C(active)},
    {kEverySlot,                      2,    C(x)},
    {kEverySlot,                      3,    C(y)},
    {kEverySlot,                      4,    C(walkFrame).within(0, 7)},
    {slots({1}),                      5,    G(sellerOfferIndex)},
    {kEverySlot,                      6,    C(direction).within(0, 4)},
    {kEverySlot,                      7,    C(started)},
    {kEverySlot,                      8,    C(draw)},
    // Route 0: no visit yet. Route 23 is slot 4's seller walk; no other slot
    // has it and would walk on it forever.
    {slots({1, 2, 3, 5, 6}),          9,    C(route).within(0, 1).within(3, 21)},
    {slots({4}),                      9,    C(route).within(0, 1).within(3, 21).within(23, 23)},
    {slots({7}),                      9,    C(route).within(0, 1)},
    {slots({8}),                      9,    C(route).within(0, 3)},
    {slotRange(9, 13),                9,    C(route).within(0, 48)},
    // Slots 1 and 2 carry the part-timer of floors 1 and 2.
    {slots({1, 2}),                   10,   F(partTimerWage)},
    {slots({1, 2}),                   11,   F(partTimer).within(0, 9)},
    {kEverySlot,                      13,   C(tradeRequest)},
    {kEverySlot,                      14,   C(shelfRange)},
    {kEverySlot,                      16,   C(frameX)},
    {kEverySlot,                      17,   C(frameY)},
    {kEverySlot,                      18,   C(maskX)},
    {kEverySlot,                      19,   C(maskY)},
    {slots({1, 4}),                   20,   C(sellerDraw)},
    {slots({1}),                      21,   G(offerListPrice)},
    {slots({1}),                      22,   G(offerDescription)},
    // The person: name, age, wanted genre, and the cleaners' and slot 9's step.
    {slots({7}),                      22,   C(name)},
    {slots({7}),                      23,   C(age)},
    {slots({7}),                      24,   C(wantedGenre)},
    {slots({7}),                      25,   C(stepSize).within(-kMaxSavedStep, kMaxSavedStep)},
    {slotRange(1, 6) | slots({8, 9}), 23,   C(name)},
    {slotRange(1, 6) | slots({8, 9}), 24,   C(age)},
    {slotRange(1, 6) | slots({8, 9}), 25,   C(wantedGenre)},
    {slots({8, 9}),                   26,   C(stepSize).within(-kMaxSavedStep, kMaxSavedStep)},
    {slotRange(10, 13),               24,   C(name)},
    {slotRange(10, 13),               25,   C(age)},
    {slotRange(10, 13),               26,   C(wantedGenre)},
};
// clang-format on

// ---- Lines 29..117 ----------------------------------------------------------

// Visit counts on lines 29..105: slot and person of item 2 of line 28 + j.
// Slot 4 comes before slot 3, and slot 9's second person has no item.
constexpr int kVisitItems = 77;
constexpr auto kVisitOrder = [] {
  std::array<std::array<int, 2>, kVisitItems + 1> order{};
  int j = 1;
  for (int k : {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13})
    for (int p = 1; p <= kRegularsPerSlot; ++p) {
      if (k == 9 && p == 2) continue;
      order[j++] = {k, p};
    }
  return order;
}();

// ---- The whole table ----------------------------------------------------------

struct Table {
  std::array<SaveItem, kSaveLayoutItems> items{};
  int count = 0;
  int line = 2;
  int item = 0;

  // `a` and `b` are the record's: the floor or slot, and the item.
  constexpr void add(const Row& r, int a = 0, int b = 0) {
    SaveItem& it = items[count++];  // past the end: the build does not compile
    it.line = line;
    it.item = ++item;
    it.at = r.at;
    it.a = r.placed ? r.a : a;
    it.b = r.placed ? r.b : b;
    it.name = r.name;
    it.bounds = r.bounds;
  }
  constexpr void addLine(std::initializer_list<Row> rows) {
    for (const Row& r : rows) add(r);
    endLine();
  }
  constexpr void endLine() {
    ++line;
    item = 0;
  }
};

// The table is made while compiling: a throw there stops the build.
constexpr void mustHold(bool ok, const char* what) {
  if (!ok) throw what;
}

constexpr Table build() {
  Table t;
  // Lines 2 and 3: the floor records.
  for (int f = 1; f <= kFloorCount; ++f) {
    for (int i = 1; i <= kFloorRecordItems; ++i) {
      const Row& r = kFloorRecords[i][f];
      t.add(!r.spare ? r : Row{&floorSpare, "floors[#].spare[#]"}, f, i);
    }
    t.endLine();
  }

  // Lines 4..15: whole-game fields, and a few of a floor's.
  t.addLine({F(buyPriceFactor).on(2), F(shelfBuyThreshold).on(2), G(spare4_3), G(spare4_4),
             G(speedSetting), G(offerMarketPrice)});
  t.addLine({G(walkStep).within(-kMaxSavedStep, kMaxSavedStep), G(randomDraw)});
  t.addLine({G(bankruptBannerX), G(bankruptBannerY), G(bankruptBannerFrame),
             G(selectedCustomer).within(1, kSlotCount).orUnset(), G(popularity), G(monthBookSales),
             G(monthBookPurchases), G(monthBookNet)});
  for (int k = 1; k <= kSlotCount; ++k) t.add(C(scriptStep).on(k));
  t.endLine();
  t.addLine({F(monthCleaning).on(1), F(monthCleaning).on(2), F(monthRent).on(1), F(monthRent).on(2),
             F(monthShelves).on(1), F(monthShelves).on(2), G(monthAdvertising), G(spare8_8),
             G(spare8_9), G(featureNewShopShown)});
  t.addLine({F(shelfBuyThreshold).on(1)});
  t.addLine({F(shelfCount).on(2).within(0, kMaxShelves[2])});
  t.addLine({G(year), G(month), G(week), G(tickCount)});
  t.addLine({G(priceButtonHeld), G(priceButtonTicks)});
  for (int i = 1; i <= 12; ++i) t.add(Row{&profitHistory, "profitHistory[#]"}.on(i));
  t.add(G(graphScale));
  t.endLine();
  t.addLine({G(shelfBought)});
  t.addLine({F(shelfCount).on(1).within(0, kMaxShelves[1]), F(buyPriceFactor).on(1), G(spawnRange),
             G(spare15_4), G(currentFloor).within(1, 2), G(featureWindowTicks)});

  // Lines 16..28: the customer records.
  for (int k = 1; k <= kSlotCount; ++k) {
    for (int i = 1; i <= kSlotItems[k]; ++i) {
      const Row* found = nullptr;
      for (const SlotRow& r : kCustomerRecords) {
        if (r.item != i || !(r.slots & (1u << k))) continue;
        mustHold(!found, "two rows for one item of a customer record");
        found = &r.field;
      }
      t.add(found ? *found : Row{&customerSpare, "customers[#].spare[#]"}, k, i);
    }
    t.endLine();
  }

  // Lines 29..117: a spare, a visit count, and a slot's person.
  for (int j = 1; j <= kTailLines; ++j) {
    const Row spare{&tailSpare, "tailSpare[#][#]"};
    t.add(spare.on(j, 1));
    if (j <= kVisitItems)
      t.add(Row{&visits, "regulars[#][#].visits"}.on(kVisitOrder[j][0], kVisitOrder[j][1]));
    else
      t.add(spare.on(j, 2));
    if (j <= kSlotCount)
      t.add(C(regularIndex).on(j).within(0, kRegularsPerSlot));
    else
      t.add(spare.on(j, 3));
    t.endLine();
  }
  mustHold(t.count == kSaveLayoutItems && t.line == kSaveFileLines, "items left out");
  return t;
}

#undef G
#undef F
#undef C

constexpr Table kLayout = build();

}  // namespace

std::span<const SaveItem, kSaveLayoutItems> saveLayout() {
  return kLayout.items;
}

std::string SaveItem::fieldName() const {
  std::string out;
  int used = 0;
  for (const char* c = name; *c; ++c) {
    if (*c == '#')
      out += std::to_string(used++ == 0 ? a : b);
    else
      out += *c;
  }
  return out;
}

}  // namespace hibari

/*
 * Builds, during compilation, a pool of six regulars for each of the 13 slots by pairing each
 * slot's name list with its row of ages and genres. drawRegular then picks one of them for each
 * visit. Several slots repeat data. Slot 9 takes list 4 and the same age and genre row as slot 4,
 * so its people match slot 4's. Slots 10 and 13 match slot 1 in the same way. Slots 11 and 12
 * share slot 1's names but have their own ages. Slots 7 and 8 have different names but identical
 * age and genre rows.
 */
#include "customers/regulars.h"

#include <array>

#include "platform/texts.h"

namespace hibari {

namespace {

using NameList = std::array<std::string_view, kRegularsPerSlot>;

// Eight lists of six names; several slots share a list (kNameListOfSlot).
constexpr std::array<NameList, 8> kNameLists = {{
    {HIBARI_TR_NOOP("hibari", "田中 翔太"), HIBARI_TR_NOOP("hibari", "山本 直樹"),
     HIBARI_TR_NOOP("hibari", "中村 彩香"), HIBARI_TR_NOOP("hibari", "小林 大輔"),
     HIBARI_TR_NOOP("hibari", "加藤 遥"), HIBARI_TR_NOOP("hibari", "吉田 浩二")},
    {HIBARI_TR_NOOP("hibari", "佐藤 健一"), HIBARI_TR_NOOP("hibari", "鈴木 美咲"),
     HIBARI_TR_NOOP("hibari", "高橋 誠"), HIBARI_TR_NOOP("hibari", "伊藤 由美子"),
     HIBARI_TR_NOOP("hibari", "渡辺 拓海"), HIBARI_TR_NOOP("hibari", "山田 恵子")},
    {HIBARI_TR_NOOP("hibari", "松本 和也"), HIBARI_TR_NOOP("hibari", "井上 亮"),
     HIBARI_TR_NOOP("hibari", "木村 花子"), HIBARI_TR_NOOP("hibari", "林 修"),
     HIBARI_TR_NOOP("hibari", "斎藤 陽菜"), HIBARI_TR_NOOP("hibari", "清水 隆")},
    {HIBARI_TR_NOOP("hibari", "山口 悠斗"), HIBARI_TR_NOOP("hibari", "森 聡"),
     HIBARI_TR_NOOP("hibari", "池田 千尋"), HIBARI_TR_NOOP("hibari", "橋本 優子"),
     HIBARI_TR_NOOP("hibari", "阿部 剛"), HIBARI_TR_NOOP("hibari", "石川 幸子")},
    {HIBARI_TR_NOOP("hibari", "山崎 康弘"), HIBARI_TR_NOOP("hibari", "中島 大樹"),
     HIBARI_TR_NOOP("hibari", "前田 沙織"), HIBARI_TR_NOOP("hibari", "藤田 翼"),
     HIBARI_TR_NOOP("hibari", "小川 俊介"), HIBARI_TR_NOOP("hibari", "岡田 真由美")},
    {HIBARI_TR_NOOP("hibari", "後藤 健太郎"), HIBARI_TR_NOOP("hibari", "長谷川 麻衣"),
     HIBARI_TR_NOOP("hibari", "村上 信也"), HIBARI_TR_NOOP("hibari", "近藤 亜希子"),
     HIBARI_TR_NOOP("hibari", "石井 貴之"), HIBARI_TR_NOOP("hibari", "坂本 美穂")},
    {HIBARI_TR_NOOP("hibari", "遠藤 雄一"), HIBARI_TR_NOOP("hibari", "青木 瞳"),
     HIBARI_TR_NOOP("hibari", "藤井 正人"), HIBARI_TR_NOOP("hibari", "西村 直美"),
     HIBARI_TR_NOOP("hibari", "福田 勇気"), HIBARI_TR_NOOP("hibari", "太田 奈々")},
    {HIBARI_TR_NOOP("hibari", "三浦 智也"), HIBARI_TR_NOOP("hibari", "藤原 早苗"),
     HIBARI_TR_NOOP("hibari", "岡本 徹"), HIBARI_TR_NOOP("hibari", "松田 理恵"),
     HIBARI_TR_NOOP("hibari", "中川 海斗"), HIBARI_TR_NOOP("hibari", "中野 葵")},
}};

// Name list (1..8) of slot 1..13.
constexpr int kNameListOfSlot[kSlotCount + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 4, 1, 1, 1, 1};

// The age and wanted genre of one person. The name comes from kNameLists, through the slot's entry
// in kNameListOfSlot.
struct AgeGenre {
  int age;
  std::string_view genre;
};
using AgeGenreRow = std::array<AgeGenre, kRegularsPerSlot>;

// Ages and wanted genres by slot 1..13, person 1..6.
constexpr std::array<AgeGenreRow, kSlotCount> kAgesAndGenres = {{
    {{{14, HIBARI_TR_NOOP("hibari", "漫画")},
      {39, HIBARI_TR_NOOP("hibari", "科学の本")},
      {15, HIBARI_TR_NOOP("hibari", "小説")},
      {17, HIBARI_TR_NOOP("hibari", "攻略本")},
      {12, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {43, HIBARI_TR_NOOP("hibari", "動物の本")}}},
    {{{14, HIBARI_TR_NOOP("hibari", "参考書")},
      {21, HIBARI_TR_NOOP("hibari", "漫画")},
      {32, HIBARI_TR_NOOP("hibari", "攻略本")},
      {47, HIBARI_TR_NOOP("hibari", "漫画")},
      {8, HIBARI_TR_NOOP("hibari", "ヨガの本")},
      {44, HIBARI_TR_NOOP("hibari", "美術の本")}}},
    {{{15, HIBARI_TR_NOOP("hibari", "参考書")},
      {38, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {12, HIBARI_TR_NOOP("hibari", "卓球の本")},
      {34, HIBARI_TR_NOOP("hibari", "歴史の本")},
      {10, HIBARI_TR_NOOP("hibari", "漫画")},
      {26, HIBARI_TR_NOOP("hibari", "ゲームの本")}}},
    {{{14, HIBARI_TR_NOOP("hibari", "攻略本")},
      {35, HIBARI_TR_NOOP("hibari", "科学の本")},
      {15, HIBARI_TR_NOOP("hibari", "テニスの本")},
      {21, HIBARI_TR_NOOP("hibari", "料理の本")},
      {38, HIBARI_TR_NOOP("hibari", "小説")},
      {57, HIBARI_TR_NOOP("hibari", "雑誌")}}},
    {{{36, HIBARI_TR_NOOP("hibari", "小説")},
      {16, HIBARI_TR_NOOP("hibari", "科学の本")},
      {15, HIBARI_TR_NOOP("hibari", "漫画")},
      {19, HIBARI_TR_NOOP("hibari", "漫画")},
      {26, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {22, HIBARI_TR_NOOP("hibari", "参考書")}}},
    {{{18, HIBARI_TR_NOOP("hibari", "参考書")},
      {21, HIBARI_TR_NOOP("hibari", "漫画")},
      {26, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {24, HIBARI_TR_NOOP("hibari", "参考書")},
      {28, HIBARI_TR_NOOP("hibari", "漫画")},
      {35, HIBARI_TR_NOOP("hibari", "参考書")}}},
    {{{18, HIBARI_TR_NOOP("hibari", "パソコンの本")},
      {19, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {46, HIBARI_TR_NOOP("hibari", "理科の本")},
      {24, HIBARI_TR_NOOP("hibari", "卓球の本")},
      {18, HIBARI_TR_NOOP("hibari", "漫画")},
      {25, HIBARI_TR_NOOP("hibari", "漫画")}}},
    {{{18, HIBARI_TR_NOOP("hibari", "パソコンの本")},
      {19, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {46, HIBARI_TR_NOOP("hibari", "理科の本")},
      {24, HIBARI_TR_NOOP("hibari", "卓球の本")},
      {18, HIBARI_TR_NOOP("hibari", "漫画")},
      {25, HIBARI_TR_NOOP("hibari", "漫画")}}},
    {{{14, HIBARI_TR_NOOP("hibari", "攻略本")},
      {35, HIBARI_TR_NOOP("hibari", "科学の本")},
      {15, HIBARI_TR_NOOP("hibari", "テニスの本")},
      {21, HIBARI_TR_NOOP("hibari", "料理の本")},
      {38, HIBARI_TR_NOOP("hibari", "小説")},
      {57, HIBARI_TR_NOOP("hibari", "雑誌")}}},
    {{{14, HIBARI_TR_NOOP("hibari", "漫画")},
      {39, HIBARI_TR_NOOP("hibari", "科学の本")},
      {15, HIBARI_TR_NOOP("hibari", "小説")},
      {17, HIBARI_TR_NOOP("hibari", "攻略本")},
      {12, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {43, HIBARI_TR_NOOP("hibari", "動物の本")}}},
    {{{64, HIBARI_TR_NOOP("hibari", "漫画")},
      {69, HIBARI_TR_NOOP("hibari", "科学の本")},
      {65, HIBARI_TR_NOOP("hibari", "小説")},
      {67, HIBARI_TR_NOOP("hibari", "攻略本")},
      {62, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {63, HIBARI_TR_NOOP("hibari", "動物の本")}}},
    {{{8, HIBARI_TR_NOOP("hibari", "漫画")},
      {9, HIBARI_TR_NOOP("hibari", "科学の本")},
      {10, HIBARI_TR_NOOP("hibari", "小説")},
      {11, HIBARI_TR_NOOP("hibari", "攻略本")},
      {12, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {8, HIBARI_TR_NOOP("hibari", "動物の本")}}},
    {{{14, HIBARI_TR_NOOP("hibari", "漫画")},
      {39, HIBARI_TR_NOOP("hibari", "科学の本")},
      {15, HIBARI_TR_NOOP("hibari", "小説")},
      {17, HIBARI_TR_NOOP("hibari", "攻略本")},
      {12, HIBARI_TR_NOOP("hibari", "ゲームの本")},
      {43, HIBARI_TR_NOOP("hibari", "動物の本")}}},
}};

using Pool = std::array<RegularPerson, kRegularsPerSlot>;

// Slots and persons are counted from 1, as the rest of the game counts them, and shifted to
// 0-based indexes here. For example, slot 9, person 2 takes its name from kNameLists[3][1],
// because kNameListOfSlot[9] is 4, and its age and genre from kAgesAndGenres[8][1].
constexpr std::array<Pool, kSlotCount> makePools() {
  std::array<Pool, kSlotCount> pools{};
  for (int k = 1; k <= kSlotCount; ++k)
    for (int p = 1; p <= kRegularsPerSlot; ++p) {
      const AgeGenre& ag = kAgesAndGenres[k - 1][p - 1];
      // Index 0 of kNameListOfSlot is a 0 placeholder that this loop never reads, because k starts
      // at 1.
      pools[k - 1][p - 1] = {kNameLists[kNameListOfSlot[k] - 1][p - 1], ag.age, ag.genre};
    }
  return pools;
}

// Computed once in constant evaluation, so each lookup at run time is a plain read of this table.
constexpr std::array<Pool, kSlotCount> kPools = makePools();

}  // namespace

// at() checks both indexes, so a slot outside 1..13 or a person outside 1..6 throws
// std::out_of_range instead of reading past the pool.
const RegularPerson& regularPerson(int k, int p) {
  return kPools.at(k - 1).at(p - 1);
}

// The person number is the draw plus one. The person's fixed data is copied into the slot, the
// visit is counted in GameState::regulars, and the slot keeps the person's number.
void drawRegular(Game& g, int k) {
  Customer& c = g.s.customers[k];
  // This overwrites the slot's draw field. The floor scripts call drawRegular last in their
  // set-up, so draw ends up holding this person draw rather than the shelf draw stored just
  // before.
  c.draw = g.rng.draw(kRegularsPerSlot);
  const int p = c.draw + 1;
  const RegularPerson& person = regularPerson(k, p);
  // The name and genre are copied into the slot's own strings, so the customer keeps them
  // independently of the pool.
  c.name = std::string(person.name);
  c.age = person.age;
  c.wantedGenre = std::string(person.wantedGenre);
  // GameState::regulars is indexed by slot and by 1-based person, the same way as the pool.
  countUp(g.s.regulars[k][p].visits);
  // This records which of the six regulars (1..6) is visiting.
  c.regularIndex = p;
}

}  // namespace hibari

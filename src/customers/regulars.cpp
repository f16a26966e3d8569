/*
 * Builds, at compile time, the six regulars of each of the 13 slots and draws one of them when a
 * visit starts. kNameListOfSlot picks a shared name list for each slot, and kAgesAndGenres gives
 * each slot its own ages and genres. makePools joins the two into kPools, which regularPerson
 * reads by 1-based slot and person. drawRegular copies the drawn person into the customer and
 * counts the visit.
 */
#include "customers/regulars.h"

#include <array>

namespace hibari {

namespace {

using NameList = std::array<std::string_view, kRegularsPerSlot>;

// Eight lists of six names; several slots share a list (kNameListOfSlot).
constexpr std::array<NameList, 8> kNameLists = {{
    {"田中 翔太", "山本 直樹", "中村 彩香", "小林 大輔", "加藤 遥", "吉田 浩二"},
    {"佐藤 健一", "鈴木 美咲", "高橋 誠", "伊藤 由美子", "渡辺 拓海", "山田 恵子"},
    {"松本 和也", "井上 亮", "木村 花子", "林 修", "斎藤 陽菜", "清水 隆"},
    {"山口 悠斗", "森 聡", "池田 千尋", "橋本 優子", "阿部 剛", "石川 幸子"},
    {"山崎 康弘", "中島 大樹", "前田 沙織", "藤田 翼", "小川 俊介", "岡田 真由美"},
    {"後藤 健太郎", "長谷川 麻衣", "村上 信也", "近藤 亜希子", "石井 貴之", "坂本 美穂"},
    {"遠藤 雄一", "青木 瞳", "藤井 正人", "西村 直美", "福田 勇気", "太田 奈々"},
    {"三浦 智也", "藤原 早苗", "岡本 徹", "松田 理恵", "中川 海斗", "中野 葵"},
}};

// Name list (1..8) of slot 1..13.
constexpr int kNameListOfSlot[kSlotCount + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 4, 1, 1, 1, 1};

// The genre views refer to string literals, so they stay valid for the whole run.
struct AgeGenre {
  int age;
  std::string_view genre;
};
using AgeGenreRow = std::array<AgeGenre, kRegularsPerSlot>;

// Ages and wanted genres by slot 1..13, person 1..6.
constexpr std::array<AgeGenreRow, kSlotCount> kAgesAndGenres = {{
    {{{14, "漫画"},
      {39, "科学の本"},
      {15, "小説"},
      {17, "攻略本"},
      {12, "ゲームの本"},
      {43, "動物の本"}}},
    {{{14, "参考書"},
      {21, "漫画"},
      {32, "攻略本"},
      {47, "漫画"},
      {8, "ヨガの本"},
      {44, "美術の本"}}},
    {{{15, "参考書"},
      {38, "ゲームの本"},
      {12, "卓球の本"},
      {34, "歴史の本"},
      {10, "漫画"},
      {26, "ゲームの本"}}},
    {{{14, "攻略本"},
      {35, "科学の本"},
      {15, "テニスの本"},
      {21, "料理の本"},
      {38, "小説"},
      {57, "雑誌"}}},
    {{{36, "小説"},
      {16, "科学の本"},
      {15, "漫画"},
      {19, "漫画"},
      {26, "ゲームの本"},
      {22, "参考書"}}},
    {{{18, "参考書"},
      {21, "漫画"},
      {26, "ゲームの本"},
      {24, "参考書"},
      {28, "漫画"},
      {35, "参考書"}}},
    {{{18, "パソコンの本"},
      {19, "ゲームの本"},
      {46, "理科の本"},
      {24, "卓球の本"},
      {18, "漫画"},
      {25, "漫画"}}},
    {{{18, "パソコンの本"},
      {19, "ゲームの本"},
      {46, "理科の本"},
      {24, "卓球の本"},
      {18, "漫画"},
      {25, "漫画"}}},
    {{{14, "攻略本"},
      {35, "科学の本"},
      {15, "テニスの本"},
      {21, "料理の本"},
      {38, "小説"},
      {57, "雑誌"}}},
    {{{14, "漫画"},
      {39, "科学の本"},
      {15, "小説"},
      {17, "攻略本"},
      {12, "ゲームの本"},
      {43, "動物の本"}}},
    {{{64, "漫画"},
      {69, "科学の本"},
      {65, "小説"},
      {67, "攻略本"},
      {62, "ゲームの本"},
      {63, "動物の本"}}},
    {{{8, "漫画"},
      {9, "科学の本"},
      {10, "小説"},
      {11, "攻略本"},
      {12, "ゲームの本"},
      {8, "動物の本"}}},
    {{{14, "漫画"},
      {39, "科学の本"},
      {15, "小説"},
      {17, "攻略本"},
      {12, "ゲームの本"},
      {43, "動物の本"}}},
}};

using Pool = std::array<RegularPerson, kRegularsPerSlot>;

// Slot k's person p takes name p of list kNameListOfSlot[k] and the age and genre at [k−1][p−1].
// For example, slot 9 uses list 4, so its first person has the first name of list 4 and age 14.
constexpr std::array<Pool, kSlotCount> makePools() {
  std::array<Pool, kSlotCount> pools{};
  for (int k = 1; k <= kSlotCount; ++k)
    for (int p = 1; p <= kRegularsPerSlot; ++p) {
      const AgeGenre& ag = kAgesAndGenres[k - 1][p - 1];
      pools[k - 1][p - 1] = {kNameLists[kNameListOfSlot[k] - 1][p - 1], ag.age, ag.genre};
    }
  return pools;
}

// Because the initializer is constexpr, the pools are built by the compiler and no work happens at
// startup.
constexpr std::array<Pool, kSlotCount> kPools = makePools();

}  // namespace

// at() throws std::out_of_range for k outside 1..13 or p outside 1..6, rather than reading past
// the pools.
const RegularPerson& regularPerson(int k, int p) {
  return kPools.at(k - 1).at(p - 1);
}

void drawRegular(Game& g, int k) {
  Customer& c = g.s.customers[k];
  c.draw = g.rng.draw(kRegularsPerSlot);
  // The person is the draw plus one, so a draw of 0 picks the first regular.
  const int p = c.draw + 1;
  const RegularPerson& person = regularPerson(k, p);
  // Name and genre are copied into strings the customer owns.
  c.name = std::string(person.name);
  c.age = person.age;
  c.wantedGenre = std::string(person.wantedGenre);
  // Visits are counted by slot and 1-based person, the same p kept in regularIndex.
  countUp(g.s.regulars[k][p].visits);
  c.regularIndex = p;
}

}  // namespace hibari

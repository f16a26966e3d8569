#pragma once

// The save file: one text file per saved game, 118 lines of comma-separated
// items in code page 932 (Shift_JIS), CR LF after every line, 737 items.
// docs/save-file.md describes the layout and the loader's rules.
//
// Saving never damages an existing file: the bytes go to a temporary file
// beside the target, which replaces the target only once every byte is on disk.
// Loading never leaves a half-loaded game: the whole file is read and checked
// into a separate record, and the running game is replaced only when all of it
// was good.
//
// Ranges the loader enforces, so the rest of the game may rely on them:
//   - every number is finite; every field that holds a count, level, flag or
//     code is a whole number within ±kMaxSavedWholeNumber, which leaves the
//     counters room to go on counting (an empty item reads as 0 or leaves an
//     optional field unset);
//   - currentFloor is 1 or 2; selectedCustomer unset or 1..13;
//   - floors[f].shelfCount 0..24 (floor 1), 0..26 (floor 2);
//     floors[f].fireStage 0..25 (floor 1), 0..27 (floor 2), the stages a fire
//     can reach before it burns out;
//   - floors[f].partTimer 0..9, floors[f].cleanLevel 0..6;
//   - milestoneStage 0..3; magazineFeature 0..6 or 10;
//   - customers[k].regularIndex 0..6; customers[k].direction 0..4;
//     customers[k].walkFrame 0..7;
//   - customers[k].route within the slot's table, or 0 (never used): slots 1-6
//     1, 3..21, and 23 in slot 4 only; slot 7 1; slot 8 1..3; slots 9-13 1..48;
//   - walkStep and customers[7..9].stepSize within ±kMaxSavedStep.
// Counters and positions stop at ±kMaxSavedWholeNumber (countUp), so every
// file the game writes loads again, from any state accepted here, after any
// number of ticks.
// Spare items may hold any finite number. A file that breaks any of these is
// treated like an unreadable one.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/files.h"
#include "platform/texts.h"
#include "state/game.h"
#include "state/input_observer.h"

namespace hibari {

inline constexpr int kSaveFileLines = 118;
inline constexpr int kSaveFileItems = 737;
// A real save is well under 100 KB; anything much larger is not ours.
inline constexpr std::size_t kMaxSaveFileBytes = 1 << 20;

// Bound of the whole-number fields a file may hold: far above anything a game
// reaches, far enough below int's limit that no counter can overflow; the
// counters stop at it (countUp).
inline constexpr double kMaxSavedWholeNumber = kMaxWholeNumber;
// Step sizes a file may hold: the game writes 1 and 4; this leaves a margin
// whose longest visit stays far from any position's bound.
inline constexpr int kMaxSavedStep = 1000;

// Each check item is funds minus its own offset.
inline constexpr double kCheckOffset1 = 7351962;
inline constexpr double kCheckOffset2 = 2718281;

inline constexpr std::string_view kSaveErrorText =
    HIBARI_TR_NOOP("hibari", "ﾌｧｲﾙを閉じるときにｴﾗｰが発生しました。もう一度実行してください。");
inline constexpr std::string_view kLoadErrorText =
    HIBARI_TR_NOOP("hibari", "ﾌｧｲﾙを開くときにｴﾗｰが発生しました。もう一度実行してください。");
inline constexpr std::string_view kOverwriteQuestion =
    HIBARI_TR_NOOP("hibari", "既存のﾌｧｲﾙを上書きしますか ?");

// The two items of line 1: menu check marks, not game fields.
struct SaveFlags {
  bool wallpaperShown = false;  // 表示 checked
  bool soundOff = false;        // なし checked
};

struct DecodedSave {
  GameState state;
  SaveFlags flags;
  double check1 = 0;
  double check2 = 0;
};

// The file's bytes for a game. Fails only when a text cannot be written (a
// character outside the code page, or a double quote or line break in it).
std::optional<std::string> encodeSave(const GameState& s, SaveFlags flags);

// Reads a whole file into a copy of `base` (fields the file does not carry keep
// base's values). Nothing when the file is not a readable save of ours: wrong
// bytes, wrong item count, an item of the wrong kind, a value outside the
// loader's ranges. `error`, when given, says which item failed.
std::optional<DecodedSave> decodeSave(std::string_view bytes, const GameState& base,
                                      std::string* error = nullptr);

// The closing test of a load: do both check items fit the funds read?
bool checkItemsMatch(const DecodedSave& d);

// The ranges above; true when the record keeps all of them.
bool withinLoaderRanges(const GameState& s, std::string* error = nullptr);

// How the file writes a number: plain decimal, "." as the point, no exponent,
// and the shortest text that reads back bit for bit.
std::string formatSaveNumber(double v);

// Reads a regular file of at most kMaxSaveFileBytes; nothing otherwise.
std::optional<std::string> readSaveFileBytes(const std::filesystem::path& path);

enum class Overwrite { Ask, Always };
enum class SaveResult { Saved, Declined, Failed };
enum class LoadResult { Loaded, Unreadable, CheckFailed };

// 記録 after the file dialog: asks before replacing an existing file (unless
// told not to), writes the file, and shows the closing-error message when the
// file could not be written. The game is not changed in any case.
SaveResult saveGame(Game& g, const std::filesystem::path& path,
                    Overwrite overwrite = Overwrite::Ask);

// Where a save goes: a file, or for a replayed game what the recorded save
// found (it must not write anything).
class SaveTarget {
 public:
  virtual ~SaveTarget() = default;
  virtual bool exists() = 0;
  virtual bool write(std::string_view bytes) = 0;
};
// A file, written whole or not at all, remembering what it found: what the
// journal records of a save, so that a replay needs no file.
class FileSaveTarget : public SaveTarget {
 public:
  explicit FileSaveTarget(std::filesystem::path path) : path_(std::move(path)) {}
  bool exists() override;
  bool write(std::string_view bytes) override;
  SaveFacts facts;

 private:
  std::filesystem::path path_;
};
// saveGame's questions and messages with any target.
SaveResult saveGameTo(Game& g, SaveTarget& target, Overwrite overwrite = Overwrite::Ask);

// 読み込み after the file dialog. An unreadable file, and a file whose check
// items do not fit its funds (CheckFailed), show the opening-error message and
// leave the game exactly as it was; the caller needs to do nothing more.
// Otherwise the game is replaced and the speed, wallpaper, sound, windows,
// menus and caption timer are restored as in a running game.
LoadResult loadGame(Game& g, const std::filesystem::path& path);
// The same from the file's bytes.
LoadResult loadGameFromBytes(Game& g, std::string_view bytes);

// The current menu marks as the file's line 1 carries them.
SaveFlags currentSaveFlags(const Game& g);

// FNV-1a (64 bits) of `bytes`.
std::uint64_t bytesHash(std::string_view bytes);
// bytesHash of the bytes the file would hold: equal for equal saved state. A
// game whose texts cannot be written hashes its UTF-8 form instead.
std::uint64_t saveStateHash(const Game& g);

}  // namespace hibari

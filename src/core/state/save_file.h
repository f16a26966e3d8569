#pragma once

// The save and load commands: one text file per saved game, whose bytes
// save_codec.h makes and reads. docs/save-file.md describes the file and the
// loader's rules.
//
// Saving never damages an existing file: the bytes go to a temporary file
// beside the target, which replaces the target only once every byte is on disk.
// Loading never leaves a half-loaded game: the whole file is read and checked
// into a separate record, and the running game is replaced only when all of it
// was good.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/texts.h"
#include "state/game.h"
#include "state/input_observer.h"
#include "state/save_codec.h"

namespace hibari {

inline constexpr std::string_view kSaveErrorText =
    HIBARI_TR_NOOP("hibari", "ﾌｧｲﾙを閉じるときにｴﾗｰが発生しました。もう一度実行してください。");
inline constexpr std::string_view kLoadErrorText =
    HIBARI_TR_NOOP("hibari", "ﾌｧｲﾙを開くときにｴﾗｰが発生しました。もう一度実行してください。");
inline constexpr std::string_view kOverwriteQuestion =
    HIBARI_TR_NOOP("hibari", "既存のﾌｧｲﾙを上書きしますか ?");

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

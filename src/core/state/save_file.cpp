/*
 * Runs the save and load commands on top of the codec. Saving asks about overwriting, encodes the
 * game and writes through a SaveTarget, whose file form records in facts what it found. Loading
 * decodes into a copy, tests the check items, and only then replaces the game and restores its
 * view.
 */
#include "state/save_file.h"

#include "platform/files.h"
#include "state/save_layout.h"

namespace hibari {

// ---- Files ------------------------------------------------------------------

std::optional<std::string> readSaveFileBytes(const std::filesystem::path& path) {
  return readRegularFile(path, kMaxSaveFileBytes);
}

// ---- The commands' core -----------------------------------------------------

SaveFlags currentSaveFlags(const Game& g) {
  return {g.ui.checked(Menu::HYO), g.ui.checked(Menu::NASI)};
}

SaveResult saveGameTo(Game& g, SaveTarget& target, Overwrite overwrite) {
  // Short-circuit: with Overwrite::Always exists() is never called, so a FileSaveTarget's
  // facts.existed stays false.
  if (overwrite == Overwrite::Ask && target.exists()) {
    const Message q{std::string(kOverwriteQuestion), std::string(kAppTitle), Icon::Question,
                    DefaultButton::Second};
    if (!g.platform.ask(q)) return SaveResult::Declined;
  }
  auto bytes = encodeSave(g.s, currentSaveFlags(g));
  // An unwritable text (no bytes) and a failed write both end in the same closing-error notice.
  if (bytes && target.write(*bytes)) return SaveResult::Saved;
  g.platform.notify({std::string(kSaveErrorText), std::string(kAppTitle), Icon::Exclamation});
  return SaveResult::Failed;
}

bool FileSaveTarget::exists() {
  std::error_code ec;
  // The error_code overload: a filesystem error reads as "does not exist" instead of throwing.
  facts.existed = std::filesystem::exists(path_, ec);
  return facts.existed;
}

bool FileSaveTarget::write(std::string_view bytes) {
  facts.written = writeFileAtomically(path_, bytes);
  return facts.written;
}

SaveResult saveGame(Game& g, const std::filesystem::path& path, Overwrite overwrite) {
  FileSaveTarget target(path);
  return saveGameTo(g, target, overwrite);
}

LoadResult loadGame(Game& g, const std::filesystem::path& path) {
  auto bytes = readSaveFileBytes(path);
  if (!bytes) {
    g.platform.notify({std::string(kLoadErrorText), "", Icon::Exclamation});
    return LoadResult::Unreadable;
  }
  return loadGameFromBytes(g, *bytes);
}

LoadResult loadGameFromBytes(Game& g, std::string_view bytes) {
  // Decoded into a copy of g.s, so fields the file does not carry keep the running game's values.
  auto d = decodeSave(bytes, g.s);
  // An edited file is refused like an unreadable one: the game being played
  // (or the title screen) stays exactly as it was.
  if (!d || !checkItemsMatch(*d)) {
    g.platform.notify({std::string(kLoadErrorText), "", Icon::Exclamation});
    // A decoded record means only the check items failed.
    return d ? LoadResult::CheckFailed : LoadResult::Unreadable;
  }
  g.s = std::move(d->state);

  // A load from the title screen creates the store view here, which puts slot
  // 1 and the bankruptcy banner at their starting places over the file's values.
  applySpeed(g, g.s.speedSetting);
  chooseWallpaper(g, d->flags.wallpaperShown);
  chooseSound(g, !d->flags.soundOff);
  for (Window w : {Window::Form1, Window::Form2, Window::Form8}) showWindow(g, w);
  for (Menu m : {Menu::MENU, Menu::ZYOU, Menu::WINDOW, Menu::SETUP111, Menu::SAVE})
    enableMenu(g, m, true);
  setCaptionTimerOn(g, true);
  return LoadResult::Loaded;
}

std::uint64_t saveStateHash(const Game& g) {
  const SaveFlags flags = currentSaveFlags(g);
  std::optional<std::string> bytes = encodeSave(g.s, flags);
  bool ok = false;
  // Falls back to the UTF-8 text; ok is not needed, since any text hashes.
  if (!bytes) bytes = encodeSaveText(g.s, flags, ok);
  return bytesHash(*bytes);
}

std::uint64_t bytesHash(std::string_view bytes) {
  // The FNV-1a 64-bit offset basis and prime: each byte is XORed in, then multiplied.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

}  // namespace hibari

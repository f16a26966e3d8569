#pragma once

// The game's command line: hibari2 [--scale N] [--record JOURNAL] [--lang en|ja] [FILE],
// --help, --version. Read before any window exists, so --help and --version
// work without a display.

#include <optional>
#include <string>
#include <vector>

namespace hibari {

struct GameOptions {
  std::string file;     // a save to open as 読み込み does; empty for none
  std::string journal;  // --record: where to write the game's journal
  int scale = 0;        // --scale: a whole factor for every window; 0: the desktop's
  std::string lang;     // --lang: "en" or "ja"; empty: the desktop's
  bool help = false;
  bool version = false;
};

// What a bad command line gets: one line, and the exit status 2.
struct OptionError {
  std::string message;
};

inline constexpr int kMaxScale = 8;

// args excludes the program's name.
std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args,
                                            OptionError& error);

std::string gameUsage();
// The version box's text.
std::string gameVersion();

// The frame's client area at scale 1 (7635 x 6300 twips), and the room a
// window manager's border and caption take around a window, in device pixels.
inline constexpr int kFrameWidth = 509, kFrameHeight = 420;
inline constexpr int kBorderWidth = 8, kBorderHeight = 32;
// The largest window the game opens besides the frame, at scale 1: the
// part-timer settings (10080 x 3840 twips) is the widest; none is taller than
// the frame. The window tests hold every dialog they meet to it.
inline constexpr int kLargestDialogWidth = 672, kLargestDialogHeight = 256;

// Whether the frame and every window the game opens fit an available screen
// area (device pixels) at a whole scale, and the largest scale at which they
// do (at least 1).
bool windowsFit(int scale, int availableWidth, int availableHeight);
int fittingScale(int availableWidth, int availableHeight);

// The scale factor for Qt's QT_SCALE_FACTOR: an asked-for factor wins; a
// fractional factor from the desktop is rounded to a whole one (at least 1),
// so pixel art is enlarged by whole pixels. Empty: leave the desktop's as it is.
std::string wholeScaleFactor(int asked, const char* desktop);

}  // namespace hibari

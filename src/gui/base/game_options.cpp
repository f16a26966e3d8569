/*
 * Reads the command line into GameOptions in one pass, stopping at the first error with a one-line
 * message in OptionError. Qt's own options are recognised from two tables and skipped so that Qt
 * can read them. The scale helpers pick a whole window scale, either from the screen area or by
 * rounding the desktop's QT_SCALE_FACTOR.
 */
#include "base/game_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/platform.h"

namespace hibari {

namespace {

// The whole string must be a number that fits in an int: "", "3x", "+3" and " 3" all give nothing.
std::optional<int> wholeNumber(const std::string& s) {
  int n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return n;
}

// Qt's own options, which it takes from the command line itself; those in the
// first list are followed by a value.
constexpr const char* kQtOptionsWithValue[] = {"-platform",        "-platformpluginpath",
                                               "-platformtheme",   "-plugin",
                                               "-display",         "-style",
                                               "-stylesheet",      "-geometry",
                                               "-qwindowgeometry", "-title",
                                               "-qwindowtitle",    "-qwindowicon",
                                               "-session",         "-name",
                                               "-dialogs"};
constexpr const char* kQtFlags[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

}  // namespace

std::optional<GameOptions> parseGameOptions(const std::vector<std::string>& args,
                                            OptionError& error) {
  GameOptions o;
  bool filesOnly = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the value from "--name=v" when given, else from the next argument, advancing i so the
    // loop skips it. So "--record --help" records to a file named "--help", and a trailing
    // "--scale" fails.
    auto value = [&](const char* name) -> std::optional<std::string> {
      const std::string prefix = std::string(name) + "=";
      if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
      if (i + 1 < args.size()) return args[++i];
      error.message = std::string(name) + " needs a value";
      return std::nullopt;
    };
    // After "--" every argument is a file name, so a save named "-x" opens with "-- -x".
    if (!filesOnly && a == "--") {
      filesOnly = true;
    } else if (!filesOnly && (a == "--help" || a == "-h")) {
      o.help = true;
    } else if (!filesOnly && (a == "--version" || a == "-v")) {
      o.version = true;
    } else if (!filesOnly && (a == "--scale" || a.rfind("--scale=", 0) == 0)) {
      const auto v = value("--scale");
      if (!v) return std::nullopt;
      const auto n = wholeNumber(*v);
      // For example, "--scale=0", "--scale 9" and "--scale two" all fail here, with the same
      // message.
      if (!n || *n < 1 || *n > kMaxScale) {
        error.message = "--scale takes a whole number from 1 to " + std::to_string(kMaxScale) +
                        ", not '" + *v + "'";
        return std::nullopt;
      }
      o.scale = *n;
    } else if (!filesOnly && (a == "--record" || a.rfind("--record=", 0) == 0)) {
      const auto v = value("--record");
      if (!v) return std::nullopt;
      // "--record=" gives an empty value, which is refused rather than taken as no journal.
      if (v->empty()) {
        error.message = "--record needs a file name";
        return std::nullopt;
      }
      o.journal = *v;
    } else if (!filesOnly && (a == "--lang" || a.rfind("--lang=", 0) == 0)) {
      const auto v = value("--lang");
      if (!v) return std::nullopt;
      if (*v != "en" && *v != "ja") {
        error.message = "--lang takes en or ja, not '" + *v + "'";
        return std::nullopt;
      }
      o.lang = *v;
    } else if (!filesOnly && std::find_if(std::begin(kQtOptionsWithValue),
                                          std::end(kQtOptionsWithValue), [&](const char* n) {
                                            return a == n;
                                          }) != std::end(kQtOptionsWithValue)) {
      // When a Qt option is the last argument, i passes the end and the loop simply ends.
      ++i;  // Qt reads it and its value
    } else if (!filesOnly &&
               std::find_if(std::begin(kQtFlags), std::end(kQtFlags),
                            [&](const char* n) { return a == n; }) != std::end(kQtFlags)) {
      // Qt reads it
    } else if (!filesOnly && a.size() > 1 && a[0] == '-') {
      error.message = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    } else if (o.file.empty()) {
      o.file = a;
    } else {
      // A second non-option argument is an error rather than replacing the first.
      error.message = "only one save file can be opened, not also '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

std::string gameUsage() {
  return "Usage: hibari2 [OPTION]... [FILE]\n"
         "Run a second-hand bookshop. FILE is a saved game (*.hr2) to open at once.\n"
         "\n"
         "  --scale N         draw every window N times as large (1 to 8); by default\n"
         "                    the desktop's QT_SCALE_FACTOR rounded to a whole factor,\n"
         "                    else the largest at which the game fits the screen\n"
         "  --record JOURNAL  write a journal of the game to JOURNAL, for replaying\n"
         "                    with hibari2-sim --replay\n"
         "  --lang en|ja      play in English or Japanese; by default English where the\n"
         "                    desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)\n"
         "                    is English, else Japanese\n"
         "  --help            show this and exit\n"
         "  --version         show the version and exit\n"
         "\n"
         "Exit status: 0 when the game ends, 2 on a bad command line.\n";
}

std::string gameVersion() {
  return std::string(kVersionText);
}

bool windowsFit(int scale, int availableWidth, int availableHeight) {
  // The larger of the frame and the largest dialog is scaled, then the border is added. At scale 2
  // this is 672*2+8 = 1352 wide and 420*2+32 = 872 tall.
  const int width = std::max(kFrameWidth, kLargestDialogWidth) * scale + kBorderWidth;
  const int height = std::max(kFrameHeight, kLargestDialogHeight) * scale + kBorderHeight;
  return width <= availableWidth && height <= availableHeight;
}

int fittingScale(int availableWidth, int availableHeight) {
  int scale = 1;
  while (scale < kMaxScale && windowsFit(scale + 1, availableWidth, availableHeight)) ++scale;
  return scale;
}

std::string wholeScaleFactor(int asked, const char* desktop) {
  if (asked > 0) return std::to_string(asked);
  if (!desktop || !*desktop) return {};
  char* end = nullptr;
  const double f = std::strtod(desktop, &end);
  // Text that is not wholly a positive finite number gives "1"; for example, "1.5x", "abc", "inf"
  // and "0" all give "1".
  if (end == desktop || *end != '\0' || !std::isfinite(f) || f <= 0) return "1";
  // lround rounds halves away from zero: "1.5" gives 2, "1.4" gives 1, and "0.4" gives 0, which
  // the clamp raises to 1.
  const long whole = std::lround(f);
  return std::to_string(std::clamp(whole, 1L, static_cast<long>(kMaxScale)));
}

}  // namespace hibari

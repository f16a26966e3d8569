// hibari2: the game.

#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/game_app.h"
#include "app/recording.h"
#include "app/recovery.h"
#include "base/game_options.h"
#include "base/language.h"
#include "door/journal.h"

namespace {

struct ScreenArea {
  int width = 0, height = 0;  // device pixels; 0 when there is no screen
  int ratio = 1;              // the desktop's own whole pixel ratio
};

// The primary screen's available area, read by a short-lived application
// before the game's: Qt takes the scale factor once, as an application starts.
ScreenArea availableArea(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  args.push_back(nullptr);
  int n = argc;
  QGuiApplication probe(n, args.data());
  ScreenArea area;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const qreal dpr = screen->devicePixelRatio();
    const QRect r = screen->availableGeometry();
    area = {qRound(r.width() * dpr), qRound(r.height() * dpr), std::max(1, qRound(dpr))};
  }
  return area;
}

// Pixel art is enlarged by whole pixels only: the scale asked for (--scale,
// or the desktop's QT_SCALE_FACTOR rounded), else the largest at which the
// frame and every dialog fit the screen. A scale asked for that does not fit
// is kept, and the windows' top-left corners stay on screen.
void chooseScale(int argc, char** argv, int askedScale) {
  int scale = askedScale;
  if (scale == 0) {
    const std::string desktop = hibari::wholeScaleFactor(0, std::getenv("QT_SCALE_FACTOR"));
    if (!desktop.empty()) scale = std::atoi(desktop.c_str());
  }
  unsetenv("QT_SCALE_FACTOR");
  const ScreenArea area = availableArea(argc, argv);
  if (scale == 0) {
    scale = area.width > 0 ? hibari::fittingScale(area.width, area.height) : 1;
  } else if (area.width > 0 && !hibari::windowsFit(scale, area.width, area.height)) {
    std::fprintf(stderr,
                 "hibari2: at scale %d the game's windows (up to %d x %d) do not fit the "
                 "screen's %d x %d; their top-left corners stay on screen\n",
                 scale, std::max(hibari::kFrameWidth, hibari::kLargestDialogWidth) * scale,
                 std::max(hibari::kFrameHeight, hibari::kLargestDialogHeight) * scale, area.width,
                 area.height);
  }
  // Qt multiplies the desktop's own ratio by this factor.
  const double factor = static_cast<double>(scale) / area.ratio;
  setenv("QT_SCALE_FACTOR", QByteArray::number(factor).constData(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  hibari::OptionError error;
  const auto options =
      hibari::parseGameOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "hibari2: %s\n", error.message.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(hibari::gameUsage().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("%s\n", hibari::gameVersion().c_str());
    return 0;
  }
  // A journal that cannot be written is refused before any window comes up.
  if (!options->journal.empty()) {
    if (const auto problem = hibari::journalPathProblem(options->journal)) {
      std::fprintf(stderr, "hibari2: %s\n", problem->c_str());
      return 2;
    }
  }
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  chooseScale(argc, argv, options->scale);

  QApplication app(argc, argv);
  hibari::setUpApplication(app);
  hibari::setLanguage(
      hibari::languageNamed(options->lang).value_or(hibari::desktopLanguage([](const char* name) {
        return std::getenv(name);
      })));
  hibari::GameApp game;
  if (!options->journal.empty()) {
    QString why;
    if (!hibari::startRecording(game, QString::fromStdString(options->journal), &why)) {
      std::fprintf(stderr, "hibari2: cannot record to %s: %s\n", options->journal.c_str(),
                   why.toLocal8Bit().constData());
      return 2;
    }
  }
  // A game an earlier program left unfinished is offered first; every game is
  // journaled for recovery.
  hibari::startGame(game, options->file);
  return app.exec();
}

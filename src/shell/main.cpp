// hibari2: the game.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "shell/game_app.h"
#include "shell/game_options.h"
#include "shell/language.h"
#include "shell/recording.h"

int main(int argc, char** argv) {
  hibari::OptionError error;
  const auto options =
      hibari::parseGameOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  // A bad option exits with status 2, as a journal that cannot be written does below.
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
  // Pixel art is enlarged by whole pixels only.
  const std::string scale =
      hibari::wholeScaleFactor(options->scale, std::getenv("QT_SCALE_FACTOR"));
  // Set before the QApplication exists, because Qt reads QT_SCALE_FACTOR as it starts. An empty
  // result leaves the variable as it was.
  if (!scale.empty()) setenv("QT_SCALE_FACTOR", scale.c_str(), 1);
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);

  QApplication app(argc, argv);
  hibari::setUpApplication(app);
  // --lang decides when it says en or ja. Any other value, or none, falls back to the desktop's
  // locale variables.
  hibari::setLanguage(
      hibari::languageNamed(options->lang).value_or(hibari::desktopLanguage([](const char* name) {
        return std::getenv(name);
      })));
  hibari::GameApp game;
  // Recording must begin before game.start(), since the journal opens with the seed that start()
  // draws.
  if (!options->journal.empty()) {
    QString why;
    if (!hibari::startRecording(game, QString::fromStdString(options->journal), &why)) {
      std::fprintf(stderr, "hibari2: cannot record to %s: %s\n", options->journal.c_str(),
                   why.toLocal8Bit().constData());
      return 2;
    }
  }
  game.start(options->file);
  return app.exec();
}

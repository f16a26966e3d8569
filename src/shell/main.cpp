// hibari2: the game.

#include <QApplication>
#include <QFont>

#include "platform/platform.h"
#include "reports/information_window.h"
#include "reports/report_windows_widget.h"
#include "shell/dialogs.h"
#include "shell/frame_window.h"
#include "shell/qt_platform.h"
#include "shell/tool_palette_window.h"
#include "sim/main_tick.h"
#include "state/game.h"
#include "state/startup.h"
#include "view/store_view_widget.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Q_INIT_RESOURCE(assets);  // the pictures live in a static library
  // The game's texts are set in these two Japanese faces; IPA's fonts serve them.
  for (const char* name : {"ＭＳ ゴシック", "MS Gothic"})
    QFont::insertSubstitution(QString::fromUtf8(name), "IPAGothic");
  for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic"})
    QFont::insertSubstitution(QString::fromUtf8(name), "IPAPGothic");

  hibari::FrameWindow frame;
  hibari::QtPlatform platform(frame);
  hibari::Game game(platform);
  frame.attach(game);
  hibari::installDialogs(platform, game, &frame);
  frame.childFactory = [&game](hibari::Window w) -> QWidget* {
    switch (w) {
      case hibari::Window::Form1:
        return new hibari::StoreViewWidget(game);
      case hibari::Window::Form2:
        return new hibari::InformationWindow(game);
      case hibari::Window::Form8:
        return new hibari::ToolPaletteWindow(game);
      case hibari::Window::Form7:
        return new hibari::ProfitGraphWindow(game);
      case hibari::Window::Form14:
        return new hibari::DetailSheetWindow(game);
      default:
        return nullptr;
    }
  };

  QObject::connect(&platform.mainTimer, &QTimer::timeout, [&game] {
    if (game.ui.mainTickRunning()) hibari::mainTick(game);
  });
  QObject::connect(&platform.captionTimer, &QTimer::timeout,
                   [&game] { hibari::captionTick(game); });

  hibari::startUp(game);
  frame.show();
  return app.exec();
}

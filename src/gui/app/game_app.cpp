#include "app/game_app.h"

#include <QFont>
#include <QIcon>
#include <QMdiSubWindow>
#include <QTimer>

#include "app/recording.h"
#include "app/recovery.h"
#include "base/language.h"
#include "dialogs/dialogs.h"
#include "dialogs/key_hold.h"
#include "door/input.h"
#include "platform/files.h"
#include "windows/information_window.h"
#include "windows/report_windows_widget.h"
#include "windows/store_view_widget.h"
#include "windows/tool_palette_window.h"

static void registerAssets() {
  Q_INIT_RESOURCE(assets);  // the pictures live in a static library
}

namespace hibari {

void setUpApplication(QApplication& app) {
  registerAssets();
  app.setApplicationName(QStringLiteral("hibari2"));
  // Desktops match the windows to the menu entry of this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("jp.hibaridou.hibari2"));
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/assets/icon%1.png").arg(size), QSize(size, size));
  app.setWindowIcon(icon);
  // The game's texts are set in these two Japanese faces; IPA's fonts serve them.
  for (const char* name : {"ＭＳ ゴシック", "MS Gothic"})
    QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("IPAGothic"));
  for (const char* name : {"ＭＳ Ｐゴシック", "MS PGothic"})
    QFont::insertSubstitution(QString::fromUtf8(name), QStringLiteral("IPAPGothic"));
  // Japanese until the player chooses otherwise; Qt's own texts with it.
  setLanguage(Language::Japanese);
  // A save past the file-size limit must fail with a message, not end the game.
  ignoreFileSizeSignal();
  // A key held on a control is one press and one release.
  setKeyReleasesAreFinal(askForWholeKeyHolds());
}

GameApp::GameApp(TimeSource time) : clock(game, time) {
  frame.attach(game, &platform);
  platform.clock = &clock;
  platform.game = &game;
  platform.modalRunners = dialogRunners(game, &frame);
  frame.childFactory = [this](Window w) -> QWidget* {
    switch (w) {
      case Window::Form1:
        return new StoreViewWidget(game);
      case Window::Form2:
        return new InformationWindow(game);
      case Window::Form8:
        return new ToolPaletteWindow(game);
      case Window::Form7:
        return new ProfitGraphWindow(game);
      case Window::Form14:
        return new DetailSheetWindow(game);
      default:
        return nullptr;
    }
  };
  // Every clean end leaves through the event loop, before the windows go.
  cleanEnd_ =
      QObject::connect(qApp, &QCoreApplication::aboutToQuit, &frame, [this] { endCleanly(); });
}

void GameApp::endCleanly() {
  if (recording) recording->finish();
  if (recovery) recovery->cleanEnd();
}

void GameApp::start(const std::string& file) {
  startProgram(game, seed ? *seed : Random::clockSeed());
  frame.show();
  if (file.empty()) return;
  // A file that cannot be played shows its message over the title screen.
  QTimer::singleShot(0, &frame,
                     [this, file] { dispatch(game, Input::load(readSaveFileBytes(file))); });
}

GameApp::~GameApp() {
  QObject::disconnect(cleanEnd_);
  // The windows go while the game, its clock and the frame still exist.
  platform.clock = nullptr;
  platform.game = nullptr;
  qDeleteAll(frame.findChildren<QMdiSubWindow*>());
  // Then the services, while the game they listen to is still whole.
  recovery.reset();
  recording.reset();
}

}  // namespace hibari

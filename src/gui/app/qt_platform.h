#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "base/window_hooks.h"
#include "platform/platform.h"

class QDialog;
class QSoundEffect;

namespace hibari {

// The frame's caption (date and funds) in the player's language.
struct GameState;
QString captionOf(const GameState& s);

class FrameWindow;
class GameClock;
struct Game;

// The platform boundary on Qt: message boxes, windows, sounds, and the game's
// clock for the switches of the main tick.
class QtPlatform : public QObject, public Platform, public WindowHooks {
  Q_OBJECT
 public:
  explicit QtPlatform(FrameWindow& frame);
  ~QtPlatform() override;

  void notify(const Message& m) override;
  bool ask(const Message& m) override;
  void showWindow(Window w) override;
  void closeWindow(Window w) override;
  void runModal(Window w) override;
  void playSound(Sound s) override;
  void setMainTickOn(bool on) override;
  void setMainTickInterval(int ms) override;
  void setCaptionTimerOn(bool on) override;
  void setCaption(const std::string& text) override;
  void setMenuEnabled(Menu m, bool enabled) override;
  void setMenuChecked(Menu m, bool checked) override;
  void setBackgroundPicture(bool shown) override;
  void refreshWindow(Window w) override;
  void drawStoreView() override;
  void timersChanged() override;
  void exitProgram() override;

  // The clock whose main tick the switches drive; set by the wiring.
  GameClock* clock = nullptr;
  // The game whose observers (the journals) hear the answers to questions
  // and the notices closed; set by the wiring.
  Game* game = nullptr;

  // Runs a modal window: set by the windows' front ends as they are built.
  std::map<Window, std::function<void()>> modalRunners;

  void onRefresh(Window w, QObject* owner, std::function<void()> f) override;
  void onDrawStoreView(QObject* owner, std::function<void()> f) override;
  void holdTick() override;
  void releaseTick() override;

  int execHoldingTheTick(QDialog& box) override;

  // The program's own warning, not the game's (no journal hears it), over the
  // frame and held as the game's notices are; `name` is the box's object name.
  void ownWarning(const QString& text, const QString& name);

 private:
  struct Hook {
    QPointer<QObject> owner;
    std::function<void()> f;
  };
  static void call(const Hook& h) {
    if (h.owner && h.f) h.f();
  }
  void syncClock();

  FrameWindow& frame_;
  std::map<Window, Hook> refreshers_;
  Hook drawStoreView_;
  std::map<Sound, QSoundEffect*> sounds_;
};

}  // namespace hibari

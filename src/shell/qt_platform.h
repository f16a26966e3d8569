#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <map>

#include "platform/platform.h"

class QDialog;
class QSoundEffect;

namespace hibari {

class FrameWindow;

// The platform boundary on Qt: message boxes, windows, timers, sounds.
class QtPlatform : public QObject, public Platform {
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
  void exitProgram() override;

  QTimer mainTimer;     // the store view's Timer1
  QTimer captionTimer;  // the frame's Timer1

  // Runs a modal window: set by the windows' front ends as they are built.
  std::map<Window, std::function<void()>> modalRunners;

 private:
  void updateMainTimer();
  // The game's clock does not advance while a message box waits for the player.
  int execHoldingTheTick(QDialog& box);

  FrameWindow& frame_;
  bool mainOn_ = false;
  int mainIntervalMs_ = 100;
  int boxesOpen_ = 0;
  std::map<Sound, QSoundEffect*> sounds_;
};

}  // namespace hibari

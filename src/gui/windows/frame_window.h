#pragma once

#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <array>
#include <functional>
#include <vector>

#include "platform/platform.h"

class QAction;
class QMdiSubWindow;

namespace hibari {

struct Game;
class WindowHooks;

// The frame's client area: draws the background picture once at the top-left,
// unscaled, beneath the child windows.
class FrameArea : public QMdiArea {
  Q_OBJECT
 public:
  using QMdiArea::QMdiArea;
  void setPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// MDIForm1: the menu bar and the child windows of the game.
class FrameWindow : public QMainWindow {
  Q_OBJECT
 public:
  FrameWindow();
  ~FrameWindow() override;
  void attach(Game& game, WindowHooks* platform = nullptr);

  QAction* action(Menu m) const { return actions_[static_cast<int>(m)]; }
  void showChild(Window w);
  void closeChild(Window w);
  void setBackgroundShown(bool shown);
  void allowClose() { closing_ = true; }

  // Builds the content of a child window; without one the child is empty.
  std::function<QWidget*(Window)> childFactory;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* addItem(QMenu* menu, const char* name, const QString& caption, Menu id = Menu::Count);
  void buildMenus();
  void saveCommand();
  void loadCommand();
  QWidget* createChild(Window w);
  void placeChild(QMdiSubWindow* sub, QWidget* content, Window w, int width, int height);

  Game* game_ = nullptr;
  WindowHooks* platform_ = nullptr;
  FrameArea* area_;
  std::array<QAction*, static_cast<int>(Menu::Count)> actions_{};
  // Deletes the windows the game closed while an input was being applied, once
  // none is: until then a handler of theirs may still be running.
  void deleteRetired();

  std::array<QMdiSubWindow*, static_cast<int>(Window::Count)> children_{};
  std::vector<QPointer<QMdiSubWindow>> retired_;
  bool closing_ = false;
  QPointer<QWidget> howToPlay_;
};

}  // namespace hibari

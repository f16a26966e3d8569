#pragma once

// What the game's modal windows share: a dialog that follows the game's record
// of open windows, and controls placed by twips the way the layouts give them.

#include <QDialog>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include "base/language.h"
#include "platform/platform.h"

namespace hibari {

struct Game;

namespace dlg {

// Layouts are in twips, 15 to a pixel.
constexpr int px(int twips) {
  return twips / 15;
}

// A text the rules composed (a name, a sentence, an amount), as the player
// reads it.
inline QString text(std::string_view s) {
  return ruleText(s);
}

// ＭＳ Ｐゴシック (served by IPA's font) at a pixel size: 12 is the 9-point default.
QFont gothicP(int pixelSize = 12, bool bold = false);

// A modal window of the game. Its size is the client area in twips; it has no
// minimise or maximise box, and a close box only where the window has one.
// The core closes a window by marking it closed (its own handlers, or the
// game-over sequence from another timer): the dialog follows that mark.
class GameDialog : public QDialog {
 public:
  GameDialog(Game& g, Window w, QWidget* frame, const char* name, const QString& caption,
             int widthTwips, int heightTwips, bool closeBox = true);

  // Ends exec() once the game no longer counts this window as open.
  void followGame();
  // What the window shows again when its timer refreshes it; afterwards it
  // follows the game's mark.
  void onRefresh(std::function<void()> f) { refresh_ = std::move(f); }
  // Centres over the frame window and runs modally until closed.
  void run();
  // Escape, the close box and a cancelling button; ignored without a close box.
  void reject() override;

 protected:
  Game& game_;

 private:
  Window window_;
  QWidget* frame_;
  bool closeBox_;
  std::function<void()> refresh_;
};

// A dialog is never minimised: some window managers offer it the button
// whatever the window asks for, and minimising a modal dialog hides the whole
// game. The dialog and the windows under it come straight back.
void refuseMinimise(QWidget* dialog);

// Makes a message box wide enough for its whole title beside the window's
// buttons: a narrow box would show its title cut short, or none at all.
void fitTitle(QMessageBox& box);

// The parent for a new modal window: the innermost one open, else the frame.
QWidget* dialogParent(QWidget* frame);

// Controls at twips positions. A label with width 0 fits its text.
QLabel* label(QWidget* parent, const char* name, const QString& caption, int left, int top,
              int width = 0, int height = 0, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height);
// Return presses `decide` wherever the focus is, as in a message box, but on
// one of `others`, which takes Return itself as a focused button does.
void returnPresses(QPushButton* decide, std::initializer_list<QPushButton*> others = {});

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width, int height = 255);
QGroupBox* frameBox(QWidget* parent, const char* name, const QString& caption, int left, int top,
                    int width, int height);
// Pixel art on screen: enlarged to the device's pixels by nearest neighbour,
// never smoothed, at any scale; stretched to the box (inside its frame) or
// drawn at its top-left at its own size. A null picture shows nothing.
class PixelPicture : public QLabel {
 public:
  explicit PixelPicture(QWidget* parent = nullptr, bool stretch = false);
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage image_;
  bool stretch_;
  QPixmap shown_;  // image_ at the device's pixels, made again when the size or scale changes
};

// A picture from the generated art (":/assets/NAME.png"); a missing one shows
// nothing. Stretched to the box, or drawn at its top-left at its own size.
QLabel* picture(QWidget* parent, const char* name, const QImage& image, int left, int top,
                int width, int height, bool stretch, bool border);
QImage asset(const QString& name);

// Which of a row of options is checked: 1 for the first, 0 for none.
int checkedOption(std::span<QRadioButton* const> options);

// Runs `f` for events of `watched`; `f` returns true to consume the event.
void onEvent(QObject* watched, std::function<bool(QEvent*)> f);

}  // namespace dlg
}  // namespace hibari

#include "windows/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "base/data_files.h"
#include "base/window_hooks.h"
#include "dialogs/file_dialogs.h"
#include "dialogs/fit_texts.h"
#include "door/input.h"
#include "windows/how_to_play_window.h"

namespace hibari {

namespace {

constexpr int twips(int t) {
  return t / 15;
}  // 15 twips to a pixel

enum class Border {
  Main,   // the store view: a fixed outer size, minimise and close
  Fixed,  // fixed single border: minimise and close
  Tool,   // tool window: close only
};

// Sizes in twips: the store view's is its outer size; the others' are their
// client areas, which their controls fill to the edge. The information window
// takes the store view's outer width and sits under it; the palette sits to
// its right.
struct ChildPlace {
  Window window;
  const char* name;
  const char* caption;
  Border border;
  int width, height;
};

constexpr ChildPlace kChildren[] = {
    {Window::Form1, "Form1", QT_TRANSLATE_NOOP("FrameWindow", "メイン"), Border::Main, 5000, 3600},
    {Window::Form2, "Form2", QT_TRANSLATE_NOOP("FrameWindow", "情報"), Border::Fixed, 5000, 1065},
    {Window::Form8, "Form8", QT_TRANSLATE_NOOP("FrameWindow", "ツール"), Border::Tool, 1560, 2295},
    {Window::Form7, "Form7", QT_TRANSLATE_NOOP("FrameWindow", "売り上げグラフ"), Border::Fixed,
     2700, 1680},
    {Window::Form14, "Form14", QT_TRANSLATE_NOOP("FrameWindow", "毎月の売り上げ"), Border::Fixed,
     5340, 3435},
};

Qt::WindowFlags flagsFor(Border border) {
  // A child window draws its close box only with the system menu's hint.
  Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                      Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  // Child windows cannot take the small caption of a tool window.
  if (border == Border::Tool) return f;
  return f | Qt::WindowMinimizeButtonHint;
}

}  // namespace

void FrameArea::setPicture(const QImage& picture) {
  picture_ = picture;
  viewport()->update();
}

void FrameArea::paintEvent(QPaintEvent* event) {
  QMdiArea::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter p(viewport());
  p.drawImage(0, 0, picture_);
}

FrameWindow::FrameWindow() : area_(new FrameArea(this)) {
  setObjectName("MDIForm1");
  setWindowTitle(QCoreApplication::translate("FrameWindow", "The ヒバリ堂 弐"));
  setCentralWidget(area_);
  buildMenus();
  resize(twips(7635), twips(6300));
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect r = screen->availableGeometry();
    // Centred; a frame larger than the screen (a large scale) keeps its
    // caption and menus on screen.
    move(r.x() + std::max(0, (r.width() - width()) / 2),
         r.y() + std::max(0, (r.height() - height()) / 2));
  }
  qApp->installEventFilter(this);
}

FrameWindow::~FrameWindow() {
  // The game may already be gone: the children must not report to it, and they
  // go while this window is still whole.
  game_ = nullptr;
  for (QMdiSubWindow*& sub : children_) delete sub;
  for (QPointer<QMdiSubWindow>& sub : retired_) delete sub.data();
  delete howToPlay_;
}

void FrameWindow::attach(Game& game, WindowHooks* platform) {
  game_ = &game;
  platform_ = platform;
}

QAction* FrameWindow::addItem(QMenu* menu, const char* name, const QString& caption, Menu id) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(name);
  if (id != Menu::Count) actions_[static_cast<int>(id)] = a;
  return a;
}

void FrameWindow::buildMenus() {
  QMenuBar* bar = menuBar();
  auto topMenu = [&](const char* name, const QString& caption, Menu id = Menu::Count) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    if (id != Menu::Count) actions_[static_cast<int>(id)] = m->menuAction();
    return m;
  };
  // Every item enters the rules as a command by the item's name, through the
  // one door a journal listens at.
  auto run = [this](const char* item) {
    return [this, item] {
      if (game_) dispatch(*game_, Input::command(item));
    };
  };

  QMenu* koudou = topMenu("KOUDOU", QCoreApplication::translate("FrameWindow", "メニュー(&M)"));
  connect(addItem(koudou, "NEW", QCoreApplication::translate("FrameWindow", "はじめから(&N)"),
                  Menu::NEW),
          &QAction::triggered, this, run("NEW"));
  connect(
      addItem(koudou, "SAVE", QCoreApplication::translate("FrameWindow", "記録(&S)"), Menu::SAVE),
      &QAction::triggered, this, [this] { saveCommand(); });
  connect(addItem(koudou, "LOAD", QCoreApplication::translate("FrameWindow", "読み込み(&L)"),
                  Menu::LOAD),
          &QAction::triggered, this, [this] { loadCommand(); });
  koudou->addSeparator()->setObjectName("minasu");
  connect(
      addItem(koudou, "ENDg", QCoreApplication::translate("FrameWindow", "終了(&E)"), Menu::ENDg),
      &QAction::triggered, this, run("ENDg"));

  QMenu* menu = topMenu("MENU", QCoreApplication::translate("FrameWindow", "行動(&K)"), Menu::MENU);
  for (auto [name, caption] : std::initializer_list<std::pair<const char*, const char*>>{
           {"TUIKA", QT_TRANSLATE_NOOP("FrameWindow", "本棚の追加(&H)")},
           {"SOUZI", QT_TRANSLATE_NOOP("FrameWindow", "掃除させる(&C)")},
           {"ARUBAITO", QT_TRANSLATE_NOOP("FrameWindow", "アルバイトを募集(&A)")},
           {"ASETUP", QT_TRANSLATE_NOOP("FrameWindow", "アルバイト設定(&S)")},
           {"YAME", QT_TRANSLATE_NOOP("FrameWindow", "アルバイト解雇(&Y)")},
           {"IKEN", QT_TRANSLATE_NOOP("FrameWindow", "意見を聞く(&H)")},
           {"SENDEN", QT_TRANSLATE_NOOP("FrameWindow", "宣伝する(&S)")},
           {"HI11", QT_TRANSLATE_NOOP("FrameWindow", "放火する(&H)")},
           {"YOBU", QT_TRANSLATE_NOOP("FrameWindow", "消防車を呼ぶ(&Y)")},
           {"KARIRU2KAI", QT_TRANSLATE_NOOP("FrameWindow", "２階を借りる(&K)")},
           {"KASAI", QT_TRANSLATE_NOOP("FrameWindow", "火災保険に入る(&K)")},
           {"KAU1kai", QT_TRANSLATE_NOOP("FrameWindow", "１階を買い取る(&I)")},
           {"nikaiwoka", QT_TRANSLATE_NOOP("FrameWindow", "２階を買い取る(&I)")}})
    connect(addItem(menu, name, QCoreApplication::translate("FrameWindow", caption)),
            &QAction::triggered, this, run(name));

  QMenu* zyou = topMenu("ZYOU", QCoreApplication::translate("FrameWindow", "情報(&Z)"), Menu::ZYOU);
  connect(addItem(zyou, "URIAGEg", QCoreApplication::translate("FrameWindow", "売り上げ詳細(&U)")),
          &QAction::triggered, this, run("URIAGEg"));
  connect(addItem(zyou, "GURAFU", QCoreApplication::translate("FrameWindow", "売り上げグラフ(&G)")),
          &QAction::triggered, this, run("GURAFU"));

  QMenu* window =
      topMenu("WINDOW", QCoreApplication::translate("FrameWindow", "ウインドウ(&W)"), Menu::WINDOW);
  for (auto [name, caption] : std::initializer_list<std::pair<const char*, const char*>>{
           {"main", QT_TRANSLATE_NOOP("FrameWindow", "メイン(&M)")},
           {"TOoL", QT_TRANSLATE_NOOP("FrameWindow", "ツール(&T)")},
           {"information", QT_TRANSLATE_NOOP("FrameWindow", "情報(&I)")}})
    connect(addItem(window, name, QCoreApplication::translate("FrameWindow", caption)),
            &QAction::triggered, this, run(name));

  QMenu* setup =
      topMenu("SETUP111", QCoreApplication::translate("FrameWindow", "設定(&S)"), Menu::SETUP111);
  QMenu* sound = setup->addMenu(QCoreApplication::translate("FrameWindow", "効果音(&K)"));
  sound->menuAction()->setObjectName("ON");
  QMenu* wall = setup->addMenu(QCoreApplication::translate("FrameWindow", "壁紙(&K)"));
  wall->menuAction()->setObjectName("KABE");
  QMenu* speed = setup->addMenu(QCoreApplication::translate("FrameWindow", "スピード(&S)"));
  speed->menuAction()->setObjectName("speedd");
  auto checkable = [&](QMenu* m, const char* name, const QString& caption, Menu id) {
    QAction* a = addItem(m, name, caption, id);
    a->setCheckable(true);
    return a;
  };
  connect(
      checkable(sound, "ARI", QCoreApplication::translate("FrameWindow", "あり(&Y)"), Menu::ARI),
      &QAction::triggered, this, run("ARI"));
  connect(
      checkable(sound, "NASI", QCoreApplication::translate("FrameWindow", "なし(&N)"), Menu::NASI),
      &QAction::triggered, this, run("NASI"));
  connect(checkable(wall, "HYO", QCoreApplication::translate("FrameWindow", "表示(&H)"), Menu::HYO),
          &QAction::triggered, this, run("HYO"));
  connect(
      checkable(wall, "NOH", QCoreApplication::translate("FrameWindow", "非表示(&N)"), Menu::NOH),
      &QAction::triggered, this, run("NOH"));
  for (auto [name, caption, id] : std::initializer_list<std::tuple<const char*, const char*, Menu>>{
           {"KOUSOKU", QT_TRANSLATE_NOOP("FrameWindow", "超高速(&K)"), Menu::KOUSOKU},
           {"fast", QT_TRANSLATE_NOOP("FrameWindow", "はやい(&F)"), Menu::fast},
           {"midi", QT_TRANSLATE_NOOP("FrameWindow", "ふつう(&M)"), Menu::midi},
           {"osoii", QT_TRANSLATE_NOOP("FrameWindow", "おそい(&O)"), Menu::osoii},
           {"stopp", QT_TRANSLATE_NOOP("FrameWindow", "停止(&S)"), Menu::stopp}}) {
    connect(checkable(speed, name, QCoreApplication::translate("FrameWindow", caption), id),
            &QAction::triggered, this, run(name));
  }

  QMenu* help =
      topMenu("HELPb", QCoreApplication::translate("FrameWindow", "ヘルプ(&H)"), Menu::HELPb);
  connect(addItem(help, "ASOBU", QCoreApplication::translate("FrameWindow", "遊びかた(&A)")),
          &QAction::triggered, this, run("ASOBU"));
  connect(addItem(help, "version", QCoreApplication::translate("FrameWindow", "バージョン(&V)")),
          &QAction::triggered, this, run("version"));
}

QWidget* FrameWindow::createChild(Window w) {
  for (const ChildPlace& c : kChildren) {
    if (c.window != w) continue;
    QWidget* content = childFactory ? childFactory(w) : nullptr;
    if (!content) content = new QLabel;
    auto* sub = area_->addSubWindow(content, flagsFor(c.border));
    sub->setObjectName(c.name);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(QCoreApplication::translate("FrameWindow", c.caption));
    sub->setOption(QMdiSubWindow::RubberBandResize, false);
    placeChild(sub, content, c.window, c.width, c.height);
    fitTexts(content);
    children_[static_cast<int>(w)] = sub;
    connect(sub, &QObject::destroyed, this, [this, w, sub] {
      // A window the game closed has been replaced in the table already.
      if (children_[static_cast<int>(w)] != sub) return;
      children_[static_cast<int>(w)] = nullptr;
      // Closed by the player (the game marks the windows it closes itself).
      if (game_ && !closing_ && game_->ui.open(w))
        dispatch(*game_, Input::control(w, "", ControlEvent::Close));
    });
    return sub;
  }
  return nullptr;
}

void FrameWindow::placeChild(QMdiSubWindow* sub, QWidget* content, Window w, int width,
                             int height) {
  // The decorations around a child's client area, as this style draws them.
  const QMargins m = sub->contentsMargins();
  const QSize frame(m.left() + m.right(), m.top() + m.bottom());
  auto outerOf = [this](Window other) {
    QMdiSubWindow* s = children_[static_cast<int>(other)];
    return s ? s->size() : QSize(twips(kChildren[0].width), twips(kChildren[0].height));
  };
  QSize outer(twips(width), twips(height));
  if (w != Window::Form1) outer += frame;
  if (w == Window::Form2) outer.setWidth(outerOf(Window::Form1).width());
  sub->setFixedSize(outer);
  content->setMinimumSize(0, 0);
  // The client area as the window shows it: the texts are fitted to it (the
  // information window is laid out wider than the store view it sits under).
  content->resize(outer - frame);
  QPoint at(0, 0);
  if (w == Window::Form2) at = {0, outerOf(Window::Form1).height()};
  if (w == Window::Form8) at = {outerOf(Window::Form1).width(), 0};
  if (w == Window::Form14) {
    // Centred in the frame's client area.
    const QSize client = area_->viewport()->size();
    at = {std::max(0, (client.width() - outer.width()) / 2),
          std::max(0, (client.height() - outer.height()) / 2)};
  }
  sub->move(at);
}

void FrameWindow::showChild(Window w) {
  if (w == Window::Form19) {  // its own top-level window, not a child of the frame
    if (!howToPlay_) {
      howToPlay_ = new HowToPlayWindow(this);
      // Closed by the player, as the child windows are.
      connect(howToPlay_, &QObject::destroyed, this, [this] {
        if (game_ && !closing_ && game_->ui.open(Window::Form19))
          dispatch(*game_, Input::control(Window::Form19, "", ControlEvent::Close));
      });
    }
    howToPlay_->show();
    howToPlay_->raise();
    return;
  }
  QMdiSubWindow* sub = children_[static_cast<int>(w)];
  if (!sub && !createChild(w)) return;
  sub = children_[static_cast<int>(w)];
  if (sub->isMinimized())
    sub->showNormal();
  else
    sub->show();
  sub->raise();
  area_->setActiveSubWindow(sub);
}

void FrameWindow::closeChild(Window w) {
  QMdiSubWindow* sub = children_[static_cast<int>(w)];
  if (!sub) return;
  children_[static_cast<int>(w)] = nullptr;
  if (!game_ || game_->applying == 0) {
    sub->close();
    return;
  }
  // The game closes windows from inside an input (a bankruptcy found by a
  // timer while a command waits in a notice): the window whose handler runs
  // that command must outlive it. It goes out of sight now and is deleted
  // once the outermost input has returned.
  sub->hide();
  retired_.emplace_back(sub);
  QTimer::singleShot(0, this, [this] { deleteRetired(); });
}

void FrameWindow::deleteRetired() {
  if (game_ && game_->applying > 0) {
    // Nested event loops run this too: look again a little later.
    QTimer::singleShot(20, this, [this] { deleteRetired(); });
    return;
  }
  for (QPointer<QMdiSubWindow>& sub : retired_) delete sub.data();
  retired_.clear();
}

void FrameWindow::saveCommand() {
  if (!game_) return;
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the game asks itself
  dialog.setNameFilters({QCoreApplication::translate("FrameWindow", "すべてのﾌｧｲﾙ (*.*)"),
                         QCoreApplication::translate("FrameWindow", "ヒバリ堂2ファイル (*.hr2)")});
  dialog.selectNameFilter(QCoreApplication::translate("FrameWindow", "ヒバリ堂2ファイル (*.hr2)"));
  dialog.setDefaultSuffix("hr2");
  prepareFileDialog(dialog);
  {
    TickHold hold(platform_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  }
  dispatch(*game_, Input::save(dialog.selectedFiles().front().toStdString()));
}

void FrameWindow::loadCommand() {
  if (!game_) return;
  QFileDialog dialog(this);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  prepareFileDialog(dialog);
  dialog.setNameFilters({QCoreApplication::translate("FrameWindow", "すべてのﾌｧｲﾙ (*.*)"),
                         QCoreApplication::translate("FrameWindow", "ヒバリ堂ファイル (*.hr2)")});
  dialog.selectNameFilter(QCoreApplication::translate("FrameWindow", "ヒバリ堂ファイル (*.hr2)"));
  {
    TickHold hold(platform_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  }
  // A file that cannot be played is refused by the loader with its message;
  // the game goes on as it was.
  dispatch(*game_, Input::load(readSaveFileBytes(dialog.selectedFiles().front().toStdString())));
}

void FrameWindow::setBackgroundShown(bool shown) {
  QImage picture;
  if (shown) picture.load(dataFilePath(QStringLiteral("Title1.rle")));
  area_->setPicture(picture);
}

// A dialog the player was using that closes hands the keyboard on. The window
// manager gives it to the window the dialog was opened from, but when that one
// closes at once as well (the hiring dialog after the part-timer settings it
// opened) the focus went to no window at all, and keys reached nothing until
// the player clicked. The modal window left, or else the frame, takes it.
bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Hide && watched->isWidgetType()) {
    auto* w = static_cast<QWidget*>(watched);
    if (w->isWindow() && w->windowType() == Qt::Dialog && w->windowHandle() &&
        QGuiApplication::focusWindow() == w->windowHandle())
      QTimer::singleShot(0, this, [this] {
        if (!isVisible() || isMinimized()) return;
        QWidget* next = QApplication::activeModalWidget();
        (next ? next : this)->activateWindow();
      });
  }
  return QMainWindow::eventFilter(watched, event);
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  if (closing_ || !game_) {
    event->accept();
    return;
  }
  event->ignore();
  dispatch(*game_, Input::command("ENDg"));
}

}  // namespace hibari

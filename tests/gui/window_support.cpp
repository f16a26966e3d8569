#include "gui/window_support.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFont>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>

#include "base/game_options.h"
#include "dialogs/dialogs.h"
#include "door/input.h"
#include "state/startup.h"

namespace hibari::testing {

namespace {
constexpr int kPollMs = 5;
// A step that never comes fails the test instead of hanging it.
constexpr int kMaxIdlePolls = 2000;
}  // namespace

ControlCounter::ControlCounter(Game& g, Window w, const char* control)
    : g_(g), window_(w), control_(control) {
  g_.observers.add(this);
}

ControlCounter::~ControlCounter() {
  g_.observers.remove(this);
}

void ControlCounter::dispatched(const Game&, const Input& in, const SaveFacts*) {
  if (in.kind != Input::Kind::Control || in.window != window_ || in.name != control_) return;
  if (in.event == ControlEvent::Click) ++clicks;
  if (in.event == ControlEvent::Press) ++presses;
  if (in.event == ControlEvent::Release) ++releases;
}

QApplication& application() {
  static int argc = 1;
  static char name[] = "window_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    setUpApplication(*a);
    return a;
  }();
  return *app;
}

ModalScript::ModalScript() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
  timer_.start(kPollMs);
}

ModalScript::~ModalScript() {
  EXPECT_TRUE(steps_.empty()) << steps_.size() << " steps not taken";
}

ModalScript& ModalScript::on(Match match, Act act) {
  steps_.emplace_back(std::move(match), std::move(act));
  return *this;
}

ModalScript& ModalScript::onDialog(const char* name, Act act) {
  return on([name](QWidget* w) { return w->objectName() == QString::fromUtf8(name); },
            std::move(act));
}

ModalScript& ModalScript::onMessage(bool yes) {
  return on([](QWidget* w) { return qobject_cast<QMessageBox*>(w) != nullptr; },
            [this, yes](QWidget* w) {
              auto* box = static_cast<QMessageBox*>(w);
              messages.push_back(box->text().toStdString());
              QAbstractButton* b = box->button(QMessageBox::Ok);
              if (!b) b = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
              b->click();
            });
}

ModalScript& ModalScript::always(const char* name, Act act) {
  standing_.emplace_back(name, std::move(act));
  return *this;
}

void ModalScript::poll() {
  QWidget* w = QApplication::activeModalWidget();
  // The automatic scale counts on no game window being larger than this.
  if (w && w->isVisible() && w != sized_ && !qobject_cast<QFileDialog*>(w)) {
    sized_ = w;
    EXPECT_LE(w->width(), kLargestDialogWidth) << w->objectName().toStdString();
    EXPECT_LE(w->height(), kLargestDialogHeight) << w->objectName().toStdString();
  }
  if (w && w->isVisible() && (steps_.empty() || !steps_.front().first(w))) {
    for (const auto& [name, act] : standing_)
      if (w->objectName().toStdString() == name) {
        idlePolls_ = 0;
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [act, target] {
          if (target && target->isVisible()) act(target);
        });
        return;
      }
  }
  if (steps_.empty() || !w || !w->isVisible() || !steps_.front().first(w)) {
    if (w && ++idlePolls_ > kMaxIdlePolls) {
      ADD_FAILURE() << "no step for the modal window " << w->objectName().toStdString();
      steps_.clear();
      w->hide();  // ends its exec()
    }
    return;
  }
  idlePolls_ = 0;
  Act act = std::move(steps_.front().second);
  steps_.pop_front();
  QPointer<QWidget> target(w);
  QTimer::singleShot(0, [act, target] {
    if (target) act(target);
  });
}

std::string textOf(QWidget* w, const char* labelName) {
  QLabel* l = child<QLabel>(w, labelName);
  return l ? l->text().toStdString() : std::string("<no label>");
}

void click(QWidget* w, const char* buttonName) {
  if (auto* b = child<QAbstractButton>(w, buttonName)) b->click();
}

WindowTest::WindowTest(TimeSource time) : game(time) {
  startUp(g);
  frame.show();
  g.rng.seed(12345);
  newGame(g);
  // The new shop's feature has been read: it would open over every test's
  // first frame.
  s.featureNewShopShown = 1;
}

}  // namespace hibari::testing

namespace hibari::testing {

WindowTest::~WindowTest() = default;

VirtualTimeWindowTest::VirtualTimeWindowTest() : WindowTest(TimeSource::Virtual) {
  real_.start();
  pace();
}

void VirtualTimeWindowTest::pace() {
  // The next step is a timer of its own, set before this one advances: a
  // timer that opens a modal window advances inside it, and Qt never fires a
  // timer again while its own handler runs.
  QTimer::singleShot(1, &pacer_, [this] { pace(); });
  // A step at most as long as the shortest timer, so that the test looks in
  // between the firings as it would on the real clock.
  const std::int64_t behind = real_.elapsed() - clock.now();
  if (behind > 0) clock.advance(std::min<std::int64_t>(behind, 10));
}

}  // namespace hibari::testing

// Fontconfig keeps its caches to the end of the process, and Qt's sample
// cache may still be decoding a sound when a short test ends; neither is ours
// to free.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:QSample::load\n";
}

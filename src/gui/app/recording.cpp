#include "app/recording.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "app/game_app.h"
#include "app/language.h"
#include "app/qt_platform.h"
#include "door/journal.h"
#include "door/snapshot.h"

namespace hibari {

namespace {

// Holds the journal for as long as the frame lives. The frame outlives the
// game record, so the game's observer never points at a freed writer.
class Recording : public QObject {
 public:
  Recording(GameApp& app, std::unique_ptr<JournalWriter> writer, std::string path)
      : QObject(&app.frame), app_(app), writer_(std::move(writer)), path_(std::move(path)) {
    setObjectName(QStringLiteral("hibari-recording"));
    app_.game.observers.add(writer_.get());
    // A write that fails (a full disk) stops the journal; the player hears of
    // it once, and the game goes on.
    watch_.setInterval(1000);
    connect(&watch_, &QTimer::timeout, this, [this] { checkWrites(); });
    watch_.start();
  }

  // The closing checkpoint and the exit line, while the game is still whole.
  void finish() {
    if (finished_) return;
    finished_ = true;
    app_.game.observers.remove(writer_.get());
    writer_->finish(app_.game);
  }

  // The same file, written again from the game's snapshot.
  void restartHere() {
    if (finished_ || app_.game.applying != 0) return;
    const auto snapshot = encodeSnapshot(app_.game);
    if (!snapshot) return;
    // The old writer is closed first: nothing of it may land in the new file.
    const std::uint64_t seed = writer_->seed();
    app_.game.observers.remove(writer_.get());
    writer_.reset();
    std::FILE* f = std::fopen(path_.c_str(), "w");
    writer_ = f ? std::make_unique<JournalWriter>(f, 0, seed, *snapshot)
                : std::make_unique<JournalWriter>(nullptr);
    if (!f) lost_ = true;
    app_.game.observers.add(writer_.get());
  }

 private:
  void checkWrites() {
    if ((!writer_->failed() && !lost_) || told_) return;
    told_ = true;
    watch_.stop();
    // Our own notice, not the game's: it is not part of the recorded game.
    QMessageBox box(
        QMessageBox::Warning, ruleText(kAppTitle),
        QCoreApplication::translate("Recording",
                                    "記録ファイルに書き込めなくなったため、記録を止めまし"
                                    "た。ゲームはこのまま続けられます。"),
        QMessageBox::Ok, &app_.frame);
    box.setObjectName(QStringLiteral("hibari-recording-stopped"));
    app_.platform.execHoldingTheTick(box);
  }

  GameApp& app_;
  std::unique_ptr<JournalWriter> writer_;
  std::string path_;
  QTimer watch_;
  bool finished_ = false;
  bool told_ = false;
  bool lost_ = false;  // the file could not be written again
};

Recording* recordingOf(GameApp& app) {
  return app.frame.findChild<Recording*>(QStringLiteral("hibari-recording"),
                                         Qt::FindDirectChildrenOnly);
}

}  // namespace

bool startRecording(GameApp& app, const QString& path, QString* error) {
  if (recordingOf(app)) {
    if (error) *error = QStringLiteral("the game is recorded already");
    return false;
  }
  std::string why;
  auto writer = JournalWriter::create(path.toStdString(), &why);
  if (!writer) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  auto* recording = new Recording(app, std::move(writer), path.toStdString());
  // The program ends through the event loop (終了, the close box): the journal
  // closes before the windows go.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, recording,
                   [recording] { recording->finish(); });
  return true;
}

void recordFromHere(GameApp& app) {
  if (Recording* r = recordingOf(app)) r->restartHere();
}

void stopRecording(GameApp& app) {
  if (Recording* r = recordingOf(app)) r->finish();
}

}  // namespace hibari

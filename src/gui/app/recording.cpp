/*
 * Keeps the --record journal writer in the game's observer list and watches it for failed writes.
 * The constructor registers the writer and starts a one-second timer that checks for failure;
 * finish() takes the writer out of the list before writing the closing lines, and runs once.
 * restartHere() replaces the writer with a new one on the same path, beginning from a snapshot of
 * the game and keeping the old seed.
 */
#include "app/recording.h"

#include <QCoreApplication>

#include "app/game_app.h"
#include "app/qt_platform.h"
#include "door/journal.h"
#include "door/snapshot.h"

namespace hibari {

Recording::Recording(GameApp& app, std::unique_ptr<JournalWriter> writer, std::string path)
    : app_(app), writer_(std::move(writer)), path_(std::move(path)) {
  app_.game.observers.add(writer_.get());
  watch_.setInterval(1000);
  QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { checkWrites(); });
  watch_.start();
}

Recording::~Recording() {
  app_.game.observers.remove(writer_.get());
}

void Recording::finish() {
  if (finished_) return;
  finished_ = true;
  app_.game.observers.remove(writer_.get());
  writer_->finish(app_.game);
}

void Recording::restartHere() {
  // After finish(), or while an input is being applied, nothing is restarted.
  if (finished_ || app_.game.applying != 0) return;
  const auto snapshot = encodeSnapshot(app_.game);
  if (!snapshot) return;
  // The old writer is closed first: nothing of it may land in the new file.
  const std::uint64_t seed = writer_->seed();
  app_.game.observers.remove(writer_.get());
  writer_.reset();
  std::FILE* f = std::fopen(path_.c_str(), "w");
  // If the file cannot be opened, a writer on a null file is registered instead, and lost_ makes
  // the next check warn.
  writer_ = f ? std::make_unique<JournalWriter>(f, 0, seed, *snapshot)
              : std::make_unique<JournalWriter>(nullptr);
  if (!f) lost_ = true;
  app_.game.observers.add(writer_.get());
}

void Recording::checkWrites() {
  // The warning comes once: told_ stops further checks and the timer is stopped.
  if ((!writer_->failed() && !lost_) || told_) return;
  told_ = true;
  watch_.stop();
  app_.platform.ownWarning(
      QCoreApplication::translate("Recording",
                                  "記録ファイルに書き込めなくなったため、記録を止めまし"
                                  "た。ゲームはこのまま続けられます。"),
      QStringLiteral("hibari-recording-stopped"));
}

bool startRecording(GameApp& app, const QString& path, QString* error) {
  // A second recording is refused while one exists.
  if (app.recording) {
    if (error) *error = QStringLiteral("the game is recorded already");
    return false;
  }
  std::string why;
  auto writer = JournalWriter::create(path.toStdString(), &why);
  if (!writer) {
    if (error) *error = QString::fromStdString(why);
    return false;
  }
  app.recording = std::make_unique<Recording>(app, std::move(writer), path.toStdString());
  return true;
}

void recordFromHere(GameApp& app) {
  if (app.recording) app.recording->restartHere();
}

void stopRecording(GameApp& app) {
  if (app.recording) app.recording->finish();
}

}  // namespace hibari

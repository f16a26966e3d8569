#include "shell/recording.h"

#include <QCoreApplication>
#include <QObject>
#include <memory>

#include "shell/game_app.h"
#include "door/journal.h"

namespace hibari {

namespace {

// Holds the journal for as long as the frame lives. The frame outlives the
// game record, so the game's observer never points at a freed writer.
class Recording : public QObject {
 public:
  Recording(GameApp& app, std::unique_ptr<JournalWriter> writer)
      : QObject(&app.frame), app_(app), writer_(std::move(writer)) {
    setObjectName(QStringLiteral("hibari-recording"));
    app_.game.observer = writer_.get();
  }

  // The closing checkpoint and the exit line, while the game is still whole.
  void finish() {
    if (finished_) return;
    finished_ = true;
    if (app_.game.observer == writer_.get()) app_.game.observer = nullptr;
    writer_->finish(app_.game);
  }

 private:
  GameApp& app_;
  std::unique_ptr<JournalWriter> writer_;
  bool finished_ = false;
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
  auto* recording = new Recording(app, std::move(writer));
  // The program ends through the event loop (終了, the close box): the journal
  // closes before the windows go.
  QObject::connect(qApp, &QCoreApplication::aboutToQuit, recording,
                   [recording] { recording->finish(); });
  return true;
}

void stopRecording(GameApp& app) {
  if (Recording* r = recordingOf(app)) r->finish();
}

}  // namespace hibari

/*
 * Sets up the journal that lets a game interrupted by a killed program be restored at the next
 * start, and keeps it written while the game runs. startGame opens a journal in the recovery
 * folder and walks the journals that gone programs left there. It replays each one, moves aside
 * those that fail, and asks the player about each that replays, stopping at the first yes. A
 * Recovery object then puts the journal in the game's observer list and syncs it once a second
 * from a QTimer, warning once and detaching it when it fails. cleanEnd stops the timer and deletes
 * the journal from the disk.
 */
#include "app/recovery.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "app/game_app.h"
#include "app/qt_platform.h"
#include "app/recording.h"
#include "base/language.h"
#include "dialogs/dialog_kit.h"

namespace hibari {

namespace {

QString title() {
  return ruleText(kAppTitle);
}

void notice(const QString& text) {
  QMessageBox box(QMessageBox::Warning, title(), text, QMessageBox::Ok);
  box.setObjectName(QStringLiteral("hibari-recovery-notice"));
  dlg::fitTitle(box);
  box.exec();
}

bool ask(const QString& text) {
  QMessageBox box(QMessageBox::Question, title(), text, QMessageBox::Yes | QMessageBox::No);
  box.setDefaultButton(QMessageBox::Yes);
  box.setObjectName(QStringLiteral("hibari-restore-question"));
  dlg::fitTitle(box);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace

Recovery::Recovery(GameApp& app, std::unique_ptr<RecoveryJournal> journal)
    : app_(app), journal_(std::move(journal)) {
  // The list is given the journal's raw pointer, so the destructor and cleanEnd take it out again
  // before journal_ can be destroyed.
  app_.game.observers.add(journal_.get());
  // 1000 ms is the once-a-second sync to the disk.
  watch_.setInterval(1000);
  // watch_ is the connection's context object, and it is a member, so the connection goes with
  // this Recovery and a tick never reaches a destroyed one.
  QObject::connect(&watch_, &QTimer::timeout, &watch_, [this] { tick(); });
  watch_.start();
}

Recovery::~Recovery() {
  app_.game.observers.remove(journal_.get());
}

void Recovery::tick() {
  journal_->sync();
  // told_ keeps the warning to a single showing; while the journal works, a tick only syncs.
  if (!journal_->failed() || told_) return;
  told_ = true;
  // The failed journal stops hearing the game's changes, but the timer keeps running and calling
  // sync.
  app_.game.observers.remove(journal_.get());
  app_.platform.ownWarning(
      QCoreApplication::translate("Recovery",
                                  "中断に備えた記録を書き込めなくなったため、その記録を止め"
                                  "ました。ゲームはこのまま続けられます。"),
      QStringLiteral("hibari-recovery-stopped"));
}

// The timer stops first so no tick syncs the journal while it is being removed; then the journal
// is detached, and only then is its file deleted.
void Recovery::cleanEnd() {
  watch_.stop();
  app_.game.observers.remove(journal_.get());
  journal_->remove();
}

QString restoreQuestion(const GameState& s, bool withFile) {
  QString text = QCoreApplication::translate(
      "Recovery",
      "前回のゲームは、終了しないまま中断されました。中断する直前の状態から再開しますか？");
  if (withFile)
    text += QLatin1Char('\n') +
            QCoreApplication::translate(
                "Recovery",
                "「はい」を選ぶと、指定されたファイルは開かずに、中断したゲームを再開します。");
  // The text is built as the question, the optional line about the unopened file, a blank line and
  // the caption of the interrupted game's state.
  text += QStringLiteral("\n\n") + captionOf(s);
  return text;
}

void showRestoredGame(GameApp& app, const RestoredGame& restored) {
  applySnapshot(app.game, restored.state);
  showRestored(app.game);
}

RecoveryJournal* recoveryJournalOf(GameApp& app) {
  // Null whenever startGame made no Recovery, which happens when no journal could be opened in the
  // folder.
  return app.recovery ? &app.recovery->journal() : nullptr;
}

void startGame(GameApp& app, const std::string& file, const std::filesystem::path& folder) {
  // An empty folder argument means the player's own folder, which recoveryFolder finds from
  // environment variables read through std::getenv.
  const std::filesystem::path where =
      folder.empty()
          ? recoveryFolder([](const char* name) -> const char* { return std::getenv(name); })
          : folder;
  std::string why;
  // On failure open returns null and fills why; the game still starts, only without a journal,
  // after one notice that names the folder.
  auto journal = RecoveryJournal::open(where, &why);
  if (!journal) {
    std::fprintf(stderr, "hibari2: no recovery journal: %s\n", why.c_str());
    notice(
        QCoreApplication::translate("Recovery",
                                    "中断に備えた記録を置くフォルダが使えないため、その記録をせずに"
                                    "始めます。ゲームはこのまま続けられます。") +
        QLatin1Char('\n') + QString::fromStdString(where.string()));
  }

  // Games that programs now gone left unfinished, the newest first, each
  // held only while it is looked at: one is restored at most; those not
  // asked about wait for the next start.
  std::optional<RestoredGame> restored;
  std::optional<OrphanJournal> chosen;
  int bad = 0;
  // findOrphanJournals, claim and a replay that fails through the machine rather than the journal
  // may fill this. Only its last value is printed after the loop.
  std::string machine;
  if (journal) {
    for (const std::filesystem::path& path : findOrphanJournals(where, &machine)) {
      auto orphan = OrphanJournal::claim(path, &machine);
      if (!orphan) continue;  // taken meanwhile, or the machine is short
      std::string reason;
      bool machineFault = false;
      auto game = restoreJournal(*orphan, &reason, &machineFault);
      // The journal is neither moved nor removed here, so the next start finds it and tries again.
      if (!game && machineFault) {
        // Not the journal's fault: it waits for the next start.
        machine = path.string() + ": " + reason;
        continue;
      }
      if (!game) {
        // Each journal that does not replay gets its own line on stderr, but bad only counts it,
        // so the player sees a single notice after the loop.
        const std::filesystem::path aside = orphan->moveAside();
        std::fprintf(stderr, "hibari2: %s does not replay (%s); moved to %s\n", path.c_str(),
                     reason.c_str(), aside.c_str());
        ++bad;
        continue;
      }
      // withFile is set when a save file was named on the command line, because answering yes
      // leaves that file unopened.
      if (ask(restoreQuestion(game->state.s, !file.empty()))) {
        restored = std::move(game);
        // The orphan is kept, not removed: its file is deleted only once the new journal holds the
        // restored game.
        chosen = std::move(orphan);
        break;
      }
      // いいえ: the game is given up.
      orphan->remove();
    }
  }
  if (!machine.empty())
    std::fprintf(stderr, "hibari2: an interrupted game is left for the next start: %s\n",
                 machine.c_str());
  // One notice for them all, however many there were.
  if (bad > 0)
    notice(QCoreApplication::translate("Recovery",
                                       "中断したゲームの記録のうち%1件が読めなかったため、名前の"
                                       "終わりに「.bad」を付けて次のフォルダに残しました。")
               .arg(bad) +
           QLatin1Char('\n') + QString::fromStdString(where.string()));

  // With nothing restored, the named file (if any) opens as usual.
  if (!restored) {
    if (journal) app.recovery = std::make_unique<Recovery>(app, std::move(journal));
    app.start(file);
    return;
  }
  // start() is called with no file, so a named save stays unopened and the restored state is shown
  // in its place.
  app.start();
  showRestoredGame(app, *restored);
  recordFromHere(app);
  if (journal) {
    app.recovery = std::make_unique<Recovery>(app, std::move(journal));
    // The restored game is journaled from here before the old journal goes:
    // a program killed in between still leaves one to restore.
    if (app.recovery->journal().restartNow(app.game)) chosen->remove();
  } else {
    // With no journal of its own, the program removes the chosen one at once; a program killed
    // after this point leaves nothing to restore.
    chosen->remove();
  }
}

}  // namespace hibari

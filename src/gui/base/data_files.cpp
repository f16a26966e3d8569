/*
 * Finds a data file by checking a short list of folders in order for an existing file, and falls
 * back to a path in the first folder when none holds it.
 */
#include "base/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Both come from the build's install layout (src/gui/CMakeLists.txt).
#ifndef HIBARI_DATADIR_FROM_BINDIR
#define HIBARI_DATADIR_FROM_BINDIR "../share/hibari2"
#endif
#ifndef HIBARI_INSTALL_DATADIR
// Both macros are defaults used only when the build defines no value.
#define HIBARI_INSTALL_DATADIR "/usr/local/share/hibari2"
#endif

namespace hibari {

QStringList dataFileDirs(const QString& exeDir) {
  QStringList dirs{
      QDir::cleanPath(exeDir),
      QDir::cleanPath(QDir(exeDir).filePath(QStringLiteral(HIBARI_DATADIR_FROM_BINDIR)))};
  const QString built = QDir::cleanPath(QStringLiteral(HIBARI_INSTALL_DATADIR));
  // The built prefix is added only when it is not already one of the first two. For example, with
  // exeDir /usr/local/bin the second entry already equals /usr/local/share/hibari2, so that folder
  // is not searched twice.
  if (!dirs.contains(built)) dirs.append(built);
  return dirs;
}

QString findDataFile(const QString& name, const QStringList& dirs) {
  for (const QString& dir : dirs) {
    const QString path = QDir(dir).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  // With an empty list, the bare name is returned and is resolved against the working folder.
  return dirs.isEmpty() ? name : QDir(dirs.first()).filePath(name);
}

QString dataFilePath(const QString& name) {
  return findDataFile(name, dataFileDirs(QCoreApplication::applicationDirPath()));
}

}  // namespace hibari

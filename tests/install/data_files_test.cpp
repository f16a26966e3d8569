// The game's data files are found beside the program (a build folder) or in the
// installed data folder relative to it, beside first.
#include "base/data_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using hibari::dataFileDirs;
using hibari::findDataFile;

void touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(DataFiles, TakesTheFirstFolderThatHoldsTheFile) {
  struct Case {
    const char* what;
    bool beside, installed;
    const char* expected;  // folder of the path found
  };
  const Case cases[] = {
      {"build folder only", true, false, "bin"},
      {"installed only", false, true, "share/hibari2"},
      {"both: the build folder wins", true, true, "bin"},
      {"neither: the path beside the program", false, false, "bin"},
  };
  for (const Case& c : cases) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath(QStringLiteral("bin"));
    const QString share = root.filePath(QStringLiteral("share/hibari2"));
    QDir().mkpath(bin);
    if (c.beside) touch(bin + QStringLiteral("/gold.wav"));
    if (c.installed) touch(share + QStringLiteral("/gold.wav"));
    EXPECT_EQ(findDataFile(QStringLiteral("gold.wav"), {bin, share}),
              root.filePath(QLatin1String(c.expected) + QStringLiteral("/gold.wav")))
        << c.what;
  }
}

TEST(DataFiles, AFolderOfTheFilesNameIsNotTheFile) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath(QStringLiteral("bin"));
  const QString share = root.filePath(QStringLiteral("share"));
  QDir().mkpath(bin + QStringLiteral("/Title1.rle"));
  touch(share + QStringLiteral("/Title1.rle"));
  EXPECT_EQ(findDataFile(QStringLiteral("Title1.rle"), {bin, share}),
            share + QStringLiteral("/Title1.rle"));
}

// The installed layout: with the program in <prefix>/bin, the relative data
// folder stays inside the same prefix, so a moved tree still finds its data.
TEST(DataFiles, FindsTheDataOfAnInstalledTreeWhereverItLies) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString bin = root.filePath(QStringLiteral("bin"));
  QDir().mkpath(bin);
  const QString installed = dataFileDirs(bin)[1];
  EXPECT_TRUE(installed.startsWith(root.path() + QStringLiteral("/")));
  touch(installed + QStringLiteral("/Title1.rle"));
  EXPECT_EQ(findDataFile(QStringLiteral("Title1.rle"), dataFileDirs(bin)),
            installed + QStringLiteral("/Title1.rle"));
}

}  // namespace

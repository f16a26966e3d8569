// The game's data files (the title picture and the two sounds) live beside the
// program in a build folder and in the data folder of an installed program.
#pragma once

#include <QString>
#include <QStringList>

namespace hibari {

// Folders that may hold the data files of a program in exeDir, in the order they
// are searched: exeDir itself, the installed data folder relative to exeDir
// (so an installed tree can be moved to another prefix), then the data folder
// the program was built for.
QStringList dataFileDirs(const QString& exeDir);

// The first of dirs that holds `name`, as a path; if none does, the path in the
// first folder, so a failure to open it names the usual place.
QString findDataFile(const QString& name, const QStringList& dirs);

// findDataFile over dataFileDirs of the running program. Needs a QCoreApplication.
QString dataFilePath(const QString& name);

}  // namespace hibari

#pragma once

class QFileDialog;

namespace hibari {

// Readies an open or save dialog for the player: the kind of each file and its
// date in the game's language (Qt's file list takes them from the system's
// locale, which may be English or C), and columns as wide as what they show.
void prepareFileDialog(QFileDialog& dialog);

}  // namespace hibari

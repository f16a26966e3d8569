#pragma once

#include <QString>

namespace hibari {

class GameApp;

// Starts writing the journal of the game being played to `path`. False, with
// a one-line reason in `error`, when the journal cannot be written.
// Call before GameApp::start: the journal begins with the seed start() draws.
bool startRecording(GameApp& app, const QString& path, QString* error);

// The journal being recorded starts again, in the same file, from the game as
// it is now (a game restored after an interruption): a journal that begins
// with the game's snapshot. Only when no input is being applied; nothing
// happens when the game is not recorded.
void recordFromHere(GameApp& app);

// Ends the journal with its closing checkpoint and exit line (the program's
// quitting does it by itself). Nothing happens when the game is not recorded.
void stopRecording(GameApp& app);

}  // namespace hibari

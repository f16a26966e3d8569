#pragma once

#include <QString>

namespace hibari {

class GameApp;

// Starts writing the journal of the game being played to `path`. False, with
// a one-line reason in `error`, when the journal cannot be written.
// Call before GameApp::start: the journal begins with the seed start() draws.
bool startRecording(GameApp& app, const QString& path, QString* error);

// Ends the journal with its closing checkpoint and exit line (the program's
// quitting does it by itself). Nothing happens when the game is not recorded.
void stopRecording(GameApp& app);

}  // namespace hibari

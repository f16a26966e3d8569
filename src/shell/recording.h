#pragma once

#include <QString>

namespace hibari {

class GameApp;

// Starts writing the journal of the game being played to `path`. False, with
// a one-line reason in `error`, when the journal cannot be written.
bool startRecording(GameApp& app, const QString& path, QString* error);

}  // namespace hibari

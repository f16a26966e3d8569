#include "shell/recording.h"

namespace hibari {

bool startRecording(GameApp&, const QString&, QString* error) {
  if (error) *error = QStringLiteral("recording is not available in this build");
  return false;
}

}  // namespace hibari

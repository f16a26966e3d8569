#include "dialogs/dialogs.h"

#include "app/qt_platform.h"  // up a layer: the dialogs' runners are installed in the Qt platform
#include "state/game.h"

namespace hibari {

void installDialogs(QtPlatform& platform, Game& game, QWidget* frame) {
  using Runner = void (*)(Game&, QWidget*);
  const std::pair<Window, Runner> runners[] = {
      {Window::Form3, runOpinionsDialog},        {Window::Form4, runPurchaseDialog},
      {Window::Form5, runHiringDialog},          {Window::Form6, runSettingsDialog},
      {Window::Form9, runMagazineFeatureDialog}, {Window::Form10, runArticleDialog},
      {Window::Form11, runAdvertisingDialog},    {Window::Form12, runPostersDialog},
      {Window::Form15, runNewspaperDialog},      {Window::Form16, runCustomerInfoDialog},
      {Window::Form17, runMagazineAdDialog},     {Window::Form18, runTelevisionDialog},
  };
  for (auto [window, run] : runners)
    platform.modalRunners[window] = [&game, frame, run] { run(game, frame); };
}

}  // namespace hibari

/*
 * Maps each modal window to a closure that runs its dialog, so the platform can open a window
 * knowing only its Window value.
 */
#include "dialogs/dialogs.h"

#include "door/input.h"

namespace hibari {

std::map<Window, std::function<void()>> dialogRunners(Game& game, QWidget* frame) {
  using Runner = void (*)(Game&, QWidget*);
  const std::pair<Window, Runner> runners[] = {
      {Window::Form3, runOpinionsDialog},        {Window::Form4, runPurchaseDialog},
      {Window::Form5, runHiringDialog},          {Window::Form6, runSettingsDialog},
      {Window::Form9, runMagazineFeatureDialog}, {Window::Form10, runArticleDialog},
      {Window::Form11, runAdvertisingDialog},    {Window::Form12, runPostersDialog},
      {Window::Form15, runNewspaperDialog},      {Window::Form16, runCustomerInfoDialog},
      {Window::Form17, runMagazineAdDialog},     {Window::Form18, runTelevisionDialog},
  };
  std::map<Window, std::function<void()>> table;
  // game is captured by reference and must outlive the table; frame and the function pointer are
  // copied.
  for (auto [window, run] : runners) table[window] = [&game, frame, run] { run(game, frame); };
  return table;
}

}  // namespace hibari

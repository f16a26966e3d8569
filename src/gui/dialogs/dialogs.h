#pragma once

// The game's modal windows on Qt. Each runner builds its window, calls the
// core's handlers as the player uses it and returns when it has closed.

#include <functional>
#include <map>

#include "platform/platform.h"

class QWidget;

namespace hibari {

struct Game;

// A runner for every modal window, for the platform to run them by; `frame`
// is the frame window the dialogs centre over.
std::map<Window, std::function<void()>> dialogRunners(Game& game, QWidget* frame);

void runPurchaseDialog(Game& g, QWidget* frame);         // Form4
void runCustomerInfoDialog(Game& g, QWidget* frame);     // Form16
void runOpinionsDialog(Game& g, QWidget* frame);         // Form3
void runHiringDialog(Game& g, QWidget* frame);           // Form5
void runSettingsDialog(Game& g, QWidget* frame);         // Form6
void runAdvertisingDialog(Game& g, QWidget* frame);      // Form11
void runPostersDialog(Game& g, QWidget* frame);          // Form12
void runNewspaperDialog(Game& g, QWidget* frame);        // Form15
void runMagazineAdDialog(Game& g, QWidget* frame);       // Form17
void runTelevisionDialog(Game& g, QWidget* frame);       // Form18
void runMagazineFeatureDialog(Game& g, QWidget* frame);  // Form9
void runArticleDialog(Game& g, QWidget* frame);          // Form10

}  // namespace hibari

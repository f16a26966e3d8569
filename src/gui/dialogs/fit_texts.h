#pragma once

class QWidget;

namespace hibari {

// Fits a window's translated texts to their controls once, when the window
// is built and before it is shown: a label or button grows into the free room
// beside it (or what a neighbouring label can spare), a long label wraps
// between words, and only then is a text set smaller. Controls placed by a
// layout are left to it. Japanese leaves every control as the layout gives it.
void fitTexts(QWidget* window);

}  // namespace hibari

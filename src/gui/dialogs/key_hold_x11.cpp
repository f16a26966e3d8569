// Kept apart from Qt's headers: X's own headers define names such as
// KeyPress and Bool that Qt uses too.

#include <QGuiApplication>

#include "dialogs/key_hold.h"

#if defined(HIBARI_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace hibari {

bool askForWholeKeyHolds() {
#if defined(HIBARI_HAVE_X11) && QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return false;
  Bool supported = False;
  return XkbSetDetectableAutoRepeat(x11->display(), True, &supported) && supported;
#else
  return false;
#endif
}

}  // namespace hibari

// The surface a window needs for the browser views it will hold.
//
// Qt WebEngine's views draw through Qt Quick (a QQuickWidget in each), so
// the window that holds them composites on the GPU path (RHI) instead of
// drawing in memory. Qt picks a window's surface when it makes the native
// window; a window that gains its first view after it is on the screen is
// therefore made anew, which the window manager takes for a new window (it
// blinks, and comes back neither minimised nor active). Prepare, called
// before the window is first shown, gives the window a hidden Qt Quick
// widget, so that its native window has that surface from the start and the
// views can come later. It first waits for the OpenGL context the views
// share (glsharecontext.h), which such a widget may use. UI thread; the
// helper lives as the window's child.
#pragma once

class QWidget;

namespace viewsurface {

void Prepare(QWidget& Window);

}  // namespace viewsurface

// The surface a window needs for the browser views it will hold.
//
// Qt WebEngine's views draw through Qt Quick, so the window that holds them
// composites on the GPU path (RHI, OpenGL) instead of drawing in memory. Qt
// picks a window's surface when it makes the native window; a window that
// gains its first view after it is on the screen is therefore made anew,
// which the window manager takes for a new window (it blinks, and comes back
// neither minimised nor active). Prepare, called before the window is first
// shown, gives the window a hidden OpenGL widget, so that its native window
// has that surface from the start and the views, with the browser engine's
// libraries, can come later. It first waits for the OpenGL context the
// views share (glsharecontext.h), which the window's composition uses; on
// a platform that does not composite OpenGL widgets it does nothing. UI
// thread; the helper lives as the window's child and draws nothing.
#pragma once

class QWidget;

namespace viewsurface {

void Prepare(QWidget& Window);

}  // namespace viewsurface

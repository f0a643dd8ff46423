// The OpenGL context that Qt WebEngine's views and the main window's
// composition share, made off the UI thread.
//
// Qt WebEngine needs that context set up by QApplication's constructor
// (Qt::AA_ShareOpenGLContexts), even when the engine itself comes later,
// and making the first context loads the OpenGL driver: tens of
// milliseconds, the largest step before the main window can show.
// MakeInBackground, called before QApplication instead of setting
// Qt::AA_ShareOpenGLContexts, has it made on a thread of its own while the
// UI thread builds the windows; Await, called before the UI thread first
// uses OpenGL, waits for it. On X11 only, where Qt's OpenGL is thread-safe
// (Xlib threads); elsewhere, or when the user chose an OpenGL integration,
// it is made on the UI thread as Qt would. The context lives until
// QApplication ends.
#pragma once

namespace glsharecontext {

// Before QApplication: arranges for the context to be made in the
// background once the window system is connected.
void MakeInBackground();

// UI thread: returns once the context is made (at once if it was made
// there, or was never asked for).
void Await();

}  // namespace glsharecontext

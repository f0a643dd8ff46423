// The OpenGL context that Qt WebEngine's views and the main window's
// composition share, made off the UI thread.
//
// Qt makes that context inside QApplication's constructor, and making the
// first one loads the OpenGL driver: about 30 ms on this machine's software
// driver, the largest step before the main window can show. MakeInBackground,
// called before QApplication, has the context made on a thread of its own
// instead, while the UI thread builds the windows; Await, called before the
// UI thread first draws with OpenGL, waits for it. On X11 only, where Qt's
// OpenGL calls are thread-safe and the case was measured; elsewhere, or when
// the user chose an OpenGL integration, Qt makes it as before. The context
// lives until the program ends, as Qt's own does.
#pragma once

namespace glsharecontext {

// Before QApplication: arranges for the context to be made in the
// background once the window system is connected. Instead of setting
// Qt::AA_ShareOpenGLContexts.
void MakeInBackground();

// UI thread: returns once the context is made (at once if it was made
// there, or was never asked for).
void Await();

}  // namespace glsharecontext

// The program's start, step by step: the main window is created with the
// features its preferences set up and runs FormCreate (caption, data
// folder); then the settings window is created and runs FormCreate (load and
// rewrite the settings file, clear the done flags, send the panes to the
// start pages). The main window has its browser views made, with the
// profile that starts the browser engine, once it has painted; its panes
// hold the start pages until then.
// A FormCreate that fails shows its error and stops at the failing step; its
// window exists all the same and the start goes on.
//
// The windows borrow State and the preferences, which must outlive them. UI
// thread only.
#pragma once

#include "gui/windows/tform3.h"

#include <memory>

class TApplicationState;
class TForm1;
class TPreferencesStore;

namespace startup {

struct TWindows {
  std::unique_ptr<TForm3> Form3;
  std::unique_ptr<TForm1> Form1;
};

// Creates and starts both windows; neither is shown. MakeViews: makes the
// main window's views (resultviews.h). Preferences: as read before the
// browser started (its process model follows them), so the windows use the
// same.
TWindows OpenWindows(TApplicationState& State, TResultViewsMaker MakeViews, TPreferencesStore& Preferences);

// Destroys the main window first (its workers may still call into it while
// they finish), then the settings window.
void CloseWindows(TWindows& Windows);

}  // namespace startup

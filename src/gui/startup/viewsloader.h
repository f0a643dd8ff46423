// Loads the views' module (gui/views), the one part of the program that
// links the browser engine, when the main window first asks for its views:
// after its first paint, so that the window shows without loading the
// engine's libraries. The program's module lies next to its executable.
//
// A module that is missing or does not load is an error the maker throws
// (with the loader's reason), once per call; the window shows it and its
// panes stay empty. The module stays loaded until the program ends. UI
// thread only.
#pragma once

#include "gui/resultviews/resultviews.h"

#include <QString>

namespace viewsloader {

// A maker that loads the module from Folder.
TResultViewsMaker Maker(const QString& Folder);

}  // namespace viewsloader

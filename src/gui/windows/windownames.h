// What the two windows' controls are called: each control's accessible name
// and plain-text description (what a screen reader says), and, for the
// controls of a slot, the name of the slot's engine wherever they show or
// say it. Names are the labels and captions as shown, without colon or
// leading space; a slot's controls take its engine's name from
// TEngineNames. UI thread only.
#pragma once

#include <QString>

class TForm1;
class TForm3;

namespace windownames {

// The names and descriptions that no engine changes; once, when the
// window's controls exist.
void Describe(TForm3& Window);
void Describe(TForm1& Window);

// Slot's engine is now Name: the engine box's caption (the views name
// themselves, resultviews.h); in the settings window, the engine's label
// and the names of the slot's boxes.
void ShowEngine(TForm3& Window, int Slot, const QString& Name);
void ShowEngine(TForm1& Window, int Slot, const QString& Name);

}  // namespace windownames

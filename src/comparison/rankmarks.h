// Where else each organic result of a pane stands: the text of its mark and
// of the mark's tooltip.
//
// For each result of each pane, the (slot, rank) of the same canonical
// address in the other panes, in slot order; the mark's text gives each as
// the engine's short letters and the rank, joined by " · " ("B2 · Y5"), the
// tooltip the engines' names ("Also Bing #2, Yahoo #5"). A result no other
// pane shows gets an empty mark; a slot without results has no marks.
//
// An engine's letters are its name's first letter in upper case; where two
// engines' names begin alike, as many letters as tell them apart ("Bi" for
// Bing and "Br" for Brave beside it). Names that differ only in case are one
// engine's and share its letters. Case changes only ASCII letters. An empty
// name stands for the slot's default engine (engineslots.h SlotLabel). A
// name that is a host name (a dot and no space: an engine named by its
// command's host) is lettered by its site ("B" for www.bing.com, "Y" for
// search.yahoo.com).
// Pure; any thread.
#pragma once

#include "comparison/organicresults.h"
#include "engineslots/engineslots.h"

#include <string>
#include <vector>

struct TSlotRank {
  int Slot = 0;  // 1..SlotCount
  int Rank = 0;
};

struct TRankMark {
  std::vector<TSlotRank> Elsewhere;
  std::u16string Text;
  std::u16string Tooltip;
};

using TRankMarks = TPerSlot<std::vector<TRankMark>>;

TPerSlot<std::u16string> EngineLetters(const TPerSlot<std::u16string>& Names);

TRankMarks RankMarks(const TPerSlot<std::vector<TOrganicResult>>& Results, const TPerSlot<std::u16string>& Names);

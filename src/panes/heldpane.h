// THeldPane: a result pane whose browser comes later.
//
// The window shows before the browser engine starts, and the logic (start
// pages, search dispatch, page completion, hover focus) talks to these from
// the start. Attach forwards every member to the browser from then on,
// raises this pane's events for the browser's, and carries out the request
// held until then; attaching once more is ignored.
//
// UI thread only, as TBrowserPane. The pane does not own the browser, whose
// events call into the pane from Attach on: the window that owns both keeps
// the pane until the browser is gone.
#pragma once

#include "panes/browserpane.h"

#include <cstdint>
#include <optional>
#include <string>

class THeldPane final : public TBrowserPane {
 public:
  void Attach(TBrowserPane& Browser);
  // The browser attached, or null.
  TBrowserPane* Browser() const { return FBrowser; }

  // Before Attach: a pane with no document.
  bool HasDocument() const override;
  bool HasBody() const override;
  std::int32_t RootClientWidth() const override;
  std::u16string DocumentUrl() const override;
  // Before Attach, the last request to load a page is held: a newer one
  // replaces it, as a browser cancels a load that a newer navigation
  // overtakes.
  void Navigate(const std::u16string& Url) override;
  void OpenLocalFile(const std::u16string& Path, const std::u16string& Site) override;
  // Before Attach: no room on the screen, no focus, and nothing to focus or
  // to scroll.
  TScreenRect ScreenRect() const override;
  bool HasFocus() const override;
  void Focus() override;
  void ScrollHorizontallyTo(std::int32_t X) override;

 private:
  // A request to load a page: a web address, or a local file shown under a
  // site (browserpane.h).
  struct TRequest {
    bool LocalFile = false;
    std::u16string Target;
    std::u16string Site;
  };

  TBrowserPane* FBrowser = nullptr;
  std::optional<TRequest> FHeld;
};

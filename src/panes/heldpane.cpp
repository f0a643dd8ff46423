#include "panes/heldpane.h"

#include <utility>

void THeldPane::Attach(TBrowserPane& Browser) {
  if (FBrowser) return;
  FBrowser = &Browser;
  Browser.OnBeforeNavigate2 = [this] {
    if (OnBeforeNavigate2) OnBeforeNavigate2();
  };
  Browser.OnDocumentComplete = [this] {
    if (OnDocumentComplete) OnDocumentComplete();
  };
  if (!FHeld) return;
  const TRequest request = std::move(*FHeld);
  FHeld.reset();
  if (request.LocalFile) {
    Browser.OpenLocalFile(request.Target, request.Site);
  } else {
    Browser.Navigate(request.Target);
  }
}

void THeldPane::Navigate(const std::u16string& Url) {
  if (FBrowser) {
    FBrowser->Navigate(Url);
  } else {
    FHeld = TRequest{false, Url, {}};
  }
}

void THeldPane::OpenLocalFile(const std::u16string& Path, const std::u16string& Site) {
  if (FBrowser) {
    FBrowser->OpenLocalFile(Path, Site);
  } else {
    FHeld = TRequest{true, Path, Site};
  }
}

bool THeldPane::HasDocument() const { return FBrowser && FBrowser->HasDocument(); }

bool THeldPane::HasBody() const { return FBrowser && FBrowser->HasBody(); }

std::int32_t THeldPane::RootClientWidth() const { return FBrowser ? FBrowser->RootClientWidth() : 0; }

std::u16string THeldPane::DocumentUrl() const { return FBrowser ? FBrowser->DocumentUrl() : std::u16string(); }

void THeldPane::ScrollHorizontallyTo(std::int32_t X) {
  if (FBrowser) FBrowser->ScrollHorizontallyTo(X);
}

bool THeldPane::HasFocus() const { return FBrowser && FBrowser->HasFocus(); }

void THeldPane::Focus() {
  if (FBrowser) FBrowser->Focus();
}

TScreenRect THeldPane::ScreenRect() const { return FBrowser ? FBrowser->ScreenRect() : TScreenRect{}; }

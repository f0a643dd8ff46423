// Three engines' sites on one loopback server, under the engines' host
// names (the resolver maps every host to 127.0.0.1, from the making of this
// object, which comes before the browser's start), searched by the real
// windows: /search answers a page titled "results for
// <words>" (the words from q, or p on Yahoo's), three screens wide and high;
// any other target goes to the test's own handler. UI thread.
#pragma once

#include "engineslots/engineslots.h"
#include "testhttpserver.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class TApplicationState;
class TForm1;
class TForm3;
class TWebBrowser;

class TEngineSites {
 public:
  static const TPerSlot<QString> kHosts;

  explicit TEngineSites(TTestHttpServer::THandler Others);
  ~TEngineSites();

  // Listens, points the three engines at their sites, opens the windows,
  // runs BeforeShow (if any) while no view exists, shows the main window,
  // waits for its panes' pages and makes it active.
  bool Open(const std::function<void()>& BeforeShow = {});
  // Closes the windows; answers the errors they showed.
  QStringList Close();

  TForm3& Form3() const { return *FForm3; }
  const TApplicationState& State() const { return *FState; }
  TPerSlot<TWebBrowser*> Panes() const;
  // Target on slot Index's site.
  QString Url(std::size_t Index, const QString& Target) const;
  void Navigate(std::size_t Index, const QString& Target);
  void StartSearch(const QString& Words);
  // Every pane shows its results for Words and is complete, and the words
  // line has been emptied.
  bool ShowsResults(const QString& Words) const;
  bool Search(const QString& Words);

  // The centre of the element with Id in Pane's widget coordinates.
  static QPoint ElementCentre(TWebBrowser* Pane, const QString& Id);

 private:
  THttpResponse Serve(const THttpRequest& Request);

  TTestHttpServer::THandler FOthers;
  std::unique_ptr<TApplicationState> FState;
  std::unique_ptr<TForm3> FForm3;
  std::unique_ptr<TForm1> FForm1;
  TTestHttpServer FServer{[this](const THttpRequest& Request) { return Serve(Request); }};
};


// TPageScripts: one of the program's page scripts, and the calls into it.
//
// Every piece of the program's page JavaScript is a resource file,
// :/scripts/<File>, that defines one global object (var Object = ...) whose
// functions the program calls. Each call runs in the program's own world
// (QWebEngineScript::ApplicationWorld): the DOM is the page's, but the
// page's scripts can neither see nor call the object. A call first runs the
// file when the document does not have the object yet, so every document
// has it, whichever renderer it landed in, and keeps it (with any state it
// holds) for the calls that follow. Arguments reach the page as JSON, never
// as pasted text.
//
// Run() calls a function on one page and forgets the answer; Ask() calls one
// on several pages and hands all the answers over together once every page
// has answered or gone (a page that is gone answers an empty QVariant).
// Install() has a page call a function in each document of its main frame as
// the document is created, before the page's own scripts run. The
// answers come from the event loop, never from inside a page's answer (the
// page may be in its destructor then), and only while Context lives. A newer
// Ask(), Drop() and the end of this object drop the round in flight: its
// callback never comes. A page that never answers (it navigated away first)
// holds its round until the next Ask().
// Lives on the UI thread, usually a member of Context; the pages and Context
// may go first.
#pragma once

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <span>

class QWebEnginePage;

class TPageScripts {
 public:
  // One answer per page asked, in the order of the pages.
  using TAnswers = QList<QVariant>;
  using TDone = std::function<void(const TAnswers& Answers)>;

  TPageScripts(const QString& File, QString Object, QObject* Context);
  ~TPageScripts();
  TPageScripts(const TPageScripts&) = delete;
  TPageScripts& operator=(const TPageScripts&) = delete;

  void Run(QWebEnginePage& Page, const QString& Function, const QJsonArray& Arguments = {}) const;
  // Function(Arguments...) in every document of Page's main frame created
  // from now on, in place of what an earlier Install() gave Page.
  void Install(QWebEnginePage& Page, const QString& Function, const QJsonArray& Arguments) const;
  // Function() on every page (null ones answer nothing).
  void Ask(std::span<const QPointer<QWebEnginePage>> Pages, const QString& Function, TDone Done);
  // Function(Arguments[i]...) on Pages[i]; Arguments has one entry per page.
  void Ask(std::span<const QPointer<QWebEnginePage>> Pages, const QString& Function,
           std::span<const QJsonArray> Arguments, TDone Done);
  void Drop();

 private:
  struct TRound;

  QString Call(const QString& Function, const QJsonArray& Arguments) const;
  void Answered(const std::shared_ptr<TRound>& Round, qsizetype Index, const QVariant& Answer);
  // Hands Round's answers over from the event loop, unless it is dropped by then.
  void Deliver(const std::shared_ptr<TRound>& Round);

  QString FObject;
  // Defines the object in a document that lacks it.
  QString FDefinition;
  QPointer<QObject> FContext;
  std::shared_ptr<TRound> FRound;
};

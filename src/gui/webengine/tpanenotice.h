// TPaneNotice: a one-line notice across the top of a pane, over its page:
// what happened to the page ("The Google page crashed.") and, when there is
// something to do about it, a button that does it ("Reload"). A close box
// puts it away. It floats over the page (the pane keeps its size), and a
// new notice replaces the one shown. Owned by its pane; UI thread only.
#pragma once

#include "gui/widgets/tpanestrip.h"

#include <functional>

class QLabel;
class QPushButton;

class TPaneNotice : public TPaneStrip {
  Q_OBJECT
 public:
  explicit TPaneNotice(QWidget* Pane);

  // Shows Text; with an ActionText, a button of that text that runs Action
  // (the notice closes first).
  void Show(const QString& Text, const QString& ActionText = QString(), std::function<void()> Action = {});
  void Close();

  QString Text() const;
  // The button, shown with an action.
  QPushButton* ActionButton() const { return FAction; }

 Q_SIGNALS:
  // Put away, by its close box, its button or Close.
  void closed();

 protected:
  void CloseBoxClicked() override;

 private:
  QLabel* FText;
  QPushButton* FAction;
  std::function<void()> FRun;
};

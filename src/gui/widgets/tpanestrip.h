// TPaneStrip: a strip that floats over one edge of a pane (the find bar at
// its bottom, a notice at its top), so the pane keeps its size: the design's
// light background whatever the desktop's palette, a row of controls that
// ends in a close box, and the pane's full width as the pane is resized.
// Subclasses add their controls and say what the close box does. A child of
// its pane; UI thread only.
#pragma once

#include <QFrame>

class QToolButton;

class TPaneStrip : public QFrame {
  Q_OBJECT
 public:
  enum class TEdge { Top, Bottom };

 protected:
  // Height 0 fits the strip's contents to the pane's width (wrapped text).
  TPaneStrip(QWidget* Pane, TEdge Edge, int Height, const QMargins& Margins);

  // Adds Control to the row, before the close box.
  void AddControl(QWidget* Control, int Stretch = 0);
  // The close box's tooltip, and its name and description for screen readers.
  void DescribeCloseBox(const QString& Tip, const QString& Name, const QString& Description);
  // Puts the strip where it belongs on its pane; done on every resize of the
  // pane while the strip shows, and to be done before it is shown.
  void FollowPane();
  // The close box was clicked.
  virtual void CloseBoxClicked() = 0;

  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  TEdge FEdge;
  int FHeight;
  QToolButton* FCloseBox;
};

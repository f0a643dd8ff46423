// The windows under a dark desktop palette, and what they say to screen
// readers. The light design stays as it is, its text readable on its
// backgrounds (WCAG contrast from the widgets' palettes); the settings
// window's picture stays visible; the result pages keep their own colours.
// Every control of both windows has an accessible name and a plain-text
// description.

#include "gui/opengl/glsharecontext.h"
#include "gui/webengine/tfindbar.h"
#include "gui/webengine/twebbrowser.h"
#include "gui/widgets/tedit.h"
#include "gui/widgets/tlinklabel.h"
#include "gui/windows/presetbutton.h"
#include "gui/windows/tapplicationstate.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"
#include "guitestenv.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include <cmath>
#include <map>
#include <memory>

namespace {

// A desktop's dark theme: light text on dark grounds.
QPalette DarkPalette() {
  QPalette dark;
  const QColor text(224, 224, 224);
  for (const auto& [role, colour] : std::map<QPalette::ColorRole, QColor>{
           {QPalette::Window, QColor(43, 43, 43)},       {QPalette::WindowText, text},
           {QPalette::Base, QColor(30, 30, 30)},         {QPalette::AlternateBase, QColor(53, 53, 53)},
           {QPalette::Text, text},                       {QPalette::Button, QColor(53, 53, 53)},
           {QPalette::ButtonText, text},                 {QPalette::Light, QColor(80, 80, 80)},
           {QPalette::Midlight, QColor(66, 66, 66)},     {QPalette::Mid, QColor(40, 40, 40)},
           {QPalette::Dark, QColor(20, 20, 20)},         {QPalette::Shadow, Qt::black},
           {QPalette::Highlight, QColor(42, 130, 218)},  {QPalette::HighlightedText, Qt::white},
           {QPalette::PlaceholderText, QColor(150, 150, 150)}}) {
    dark.setColor(role, colour);
  }
  return dark;
}

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& Colour) {
  const auto channel = [](int Value) {
    const double c = Value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(Colour.red()) + 0.7152 * channel(Colour.green()) + 0.0722 * channel(Colour.blue());
}

double Contrast(const QColor& A, const QColor& B) {
  const double a = Luminance(A);
  const double b = Luminance(B);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QString Describe(const QColor& Colour) { return Colour.name(); }

const QColor kLavender(216, 215, 225);

}  // namespace

class LooksTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TApplicationState> FState;
  std::unique_ptr<TForm3> FForm3;
  std::unique_ptr<TForm1> FForm1;

  // The light palette the design is drawn in.
  static QPalette Light() { return QApplication::style()->standardPalette(); }

  QWidget* Control(const QString& Name) const {
    const std::map<QString, QWidget*> controls = {
        {QStringLiteral("main Label1"), FForm3->Label1},
        {QStringLiteral("main Label2"), FForm3->Label2},
        {QStringLiteral("main Edit4"), FForm3->Edit4},
        {QStringLiteral("main Edit5"), FForm3->Edit5},
        {QStringLiteral("main CheckBox1"), FForm3->CheckBox1},
        {QStringLiteral("main CheckBox2"), FForm3->CheckBox2},
        {QStringLiteral("main CheckBox3"), FForm3->CheckBox3},
        {QStringLiteral("main CheckBox4"), FForm3->CheckBox4},
        {QStringLiteral("main CheckBox5"), FForm3->CheckBox5},
        {QStringLiteral("main SpeedButton1"), FForm3->SpeedButton1},
        {QStringLiteral("main SpeedButton2"), FForm3->SpeedButton2},
        {QStringLiteral("main Label7"), FForm3->Label7},
        {QStringLiteral("find bar line"), FForm3->WebBrowser1->FindBar()->Line()},
        {QStringLiteral("settings Label1"), FForm1->Label1},
        {QStringLiteral("settings Label4"), FForm1->Label4},
        {QStringLiteral("settings Label6"), FForm1->Label6},
        {QStringLiteral("settings Label8"), FForm1->Label8},
        {QStringLiteral("settings Edit1"), FForm1->Edit1},
        {QStringLiteral("settings Edit6"), FForm1->Edit6},
        {QStringLiteral("settings Edit7"), FForm1->Edit7},
        {QStringLiteral("settings CheckBox1"), FForm1->CheckBox1},
        {QStringLiteral("settings Button1"), FForm1->Button1},
        {QStringLiteral("settings presets"), FForm1->PresetButtons[0]},
        {QStringLiteral("settings Label7"), FForm1->Label7},
    };
    return controls.at(Name);
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 64);
    guitest::OpenWindows(FState, FForm3, FForm1);
    QVERIFY(guitest::ShowAndWaitForStartPages(*FForm3, *FState));
    FForm3->SpeedButton2->click();
    QVERIFY(QTest::qWaitForWindowExposed(FForm1.get()));
  }

  void cleanupTestCase() { QCOMPARE(guitest::CloseWindows(FForm3, FForm1), QStringList()); }

  // Each control's text on its background: the light design's colours
  // (an invalid colour: the light palette's own for that role), and a
  // contrast of at least 4.5 where the design's colours allow it.
  void textContrastsWithItsBackground_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("textRole");
    QTest::addColumn<int>("groundRole");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("ground");
    QTest::addColumn<double>("minimum");
    const int windowText = QPalette::WindowText;
    const int window = QPalette::Window;
    const int text = QPalette::Text;
    const int base = QPalette::Base;
    const int buttonText = QPalette::ButtonText;
    const QColor grey(112, 112, 112);
    const QColor blue(22, 92, 199);
    const QColor light;
    const QColor face = Light().color(QPalette::Button);
    const auto row = [](const char* Control, int TextRole, int GroundRole, QColor Text, QColor Ground, double Minimum) {
      QTest::newRow(Control) << QString::fromLatin1(Control) << TextRole << GroundRole << Text << Ground << Minimum;
    };
    // The design's grey labels (3.47:1) and link (4.34:1) on lavender fall
    // short of 4.5 under any palette; they keep the design's colours and
    // what those give.
    row("main Label1", windowText, window, grey, kLavender, 3.45);
    row("main Label2", windowText, window, grey, kLavender, 3.45);
    row("main Label7", windowText, window, blue, kLavender, 4.3);
    row("main Edit4", text, base, light, light, 4.5);
    row("main Edit5", text, base, light, light, 4.5);
    for (const char* box : {"main CheckBox1", "main CheckBox2", "main CheckBox3", "main CheckBox4", "main CheckBox5"}) {
      row(box, windowText, window, light, kLavender, 4.5);
    }
    row("main SpeedButton1", buttonText, window, light, kLavender, 4.5);
    row("main SpeedButton2", buttonText, window, light, kLavender, 4.5);
    row("find bar line", text, base, light, light, 4.5);
    for (const char* label : {"settings Label1", "settings Label4", "settings Label6", "settings Label8"}) {
      row(label, windowText, window, light, face, 4.5);
    }
    row("settings Edit1", text, base, light, light, 4.5);
    row("settings Edit6", text, base, light, light, 4.5);
    row("settings Edit7", text, base, light, light, 4.5);
    row("settings CheckBox1", windowText, window, light, face, 4.5);
    row("settings Button1", buttonText, QPalette::Button, light, face, 4.5);
    row("settings presets", buttonText, QPalette::Button, light, face, 4.5);
    row("settings Label7", windowText, window, blue, face, 4.5);
  }

  void textContrastsWithItsBackground() {
    QFETCH(QString, control);
    QFETCH(int, textRole);
    QFETCH(int, groundRole);
    QFETCH(QColor, text);
    QFETCH(QColor, ground);
    QFETCH(double, minimum);
    const QPalette palette = Control(control)->palette();
    const auto textColour = palette.color(static_cast<QPalette::ColorRole>(textRole));
    const auto groundColour = palette.color(static_cast<QPalette::ColorRole>(groundRole));
    if (!text.isValid()) text = Light().color(static_cast<QPalette::ColorRole>(textRole));
    if (!ground.isValid()) ground = Light().color(static_cast<QPalette::ColorRole>(groundRole));
    QCOMPARE(Describe(textColour), Describe(text));
    QCOMPARE(Describe(groundColour), Describe(ground));
    const double ratio = Contrast(textColour, groundColour);
    const QString shown = QStringLiteral("%1 on %2: %3").arg(Describe(textColour), Describe(groundColour)).arg(ratio);
    QVERIFY2(ratio >= minimum, qPrintable(shown));
  }

  void settingsWindowIsLightAndItsPictureVisible() {
    const QColor ground = FForm1->palette().color(QPalette::Window);
    QCOMPARE(Describe(ground), Describe(Light().color(QPalette::Button)));
    QVERIFY(FForm1->autoFillBackground());
    // The glass's strokes stand out from the window as a control's border must (3:1).
    const QImage glass = FForm1->Image1->pixmap().toImage();
    double strongest = 0;
    for (int y = 0; y < glass.height(); ++y) {
      for (int x = 0; x < glass.width(); ++x) {
        const QColor pixel = glass.pixelColor(x, y);
        if (pixel.alpha() == 255) strongest = std::max(strongest, Contrast(pixel, ground));
      }
    }
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
  }

  // The panes are no part of the design: their widgets follow the desktop,
  // and their pages keep the colours they set.
  void panesKeepTheirOwnColours() {
    QCOMPARE(Describe(FForm3->WebBrowser2->palette().color(QPalette::Base)),
             Describe(QApplication::palette().color(QPalette::Base)));
    QCOMPARE(guitest::Evaluate(FForm3->WebBrowser2, QStringLiteral("getComputedStyle(document.body).backgroundColor")),
             QVariant(QStringLiteral("rgb(216, 215, 225)")));
  }

  // What a screen reader hears for each control: its name and its
  // description, plain text.
  void everyControlIsNamedAndDescribed() {
    QStringList names;
    for (QWidget* window : {static_cast<QWidget*>(FForm3.get()), static_cast<QWidget*>(FForm1.get())}) {
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        // The parts Qt builds into a line edit speak through it.
        if (qobject_cast<QLineEdit*>(widget->parentWidget())) continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        const bool control = qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                             qobject_cast<TLinkLabel*>(widget) || qobject_cast<TWebBrowser*>(widget) ||
                             (label && !label->pixmap().isNull());
        if (!control) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        const QString description = accessible->text(QAccessible::Description);
        const QString where = QString::fromLatin1(widget->metaObject()->className()) + QStringLiteral(" ") + name;
        QVERIFY2(!name.isEmpty() && !name.startsWith(u' ') && !name.endsWith(u':'), qPrintable(where));
        QVERIFY2(!description.isEmpty(), qPrintable(where));
        QVERIFY2(!Qt::mightBeRichText(description) && !description.contains(u'<'), qPrintable(where + description));
        names << name;
      }
    }
    for (const char* expected :
         {"Words to search for", "None of these words", "Exact phrase", "Site search", "Google", "Bing", "Yahoo",
          "Search", "Settings", "Orvandel", "Google results", "Bing results", "Yahoo results", "Find in page",
          "Close find bar", "Google search command", "Bing search command", "Yahoo search command",
          "Google scroll distance", "Bing scroll distance", "Yahoo scroll distance", "Google engine presets",
          "Delete words on Search complete", "Auto-scroll to the right", "OK", "Author", "Help page", "Varnesk"}) {
      QVERIFY2(names.contains(QString::fromLatin1(expected)), expected);
    }
    // The engine boxes' tooltips are rich text; their descriptions the command itself.
    QCOMPARE(QAccessible::queryAccessibleInterface(FForm3->CheckBox4)->text(QAccessible::Description),
             QStringLiteral("https://www.bing.com/search?q="));
  }
};

int main(int argc, char** argv) {
  guitest::PrepareEnvironment();
  glsharecontext::MakeInBackground();
  QApplication application(argc, argv);
  QApplication::setPalette(DarkPalette());
  guitest::Install();
  LooksTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "looks_test.moc"

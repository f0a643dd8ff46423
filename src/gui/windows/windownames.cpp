#include "gui/windows/windownames.h"

#include "engineslots/engineslots.h"
#include "gui/widgets/fittedtext.h"
#include "gui/widgets/tedit.h"
#include "gui/widgets/tlinklabel.h"
#include "gui/windows/presetbutton.h"
#include "gui/windows/tform1.h"
#include "gui/windows/tform3.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace windownames {

namespace {

const QString kOpensHelp = QStringLiteral("Opens the help page in your browser.");

void Accessible(QWidget* Widget, const QString& Name, const QString& Description) {
  Widget->setAccessibleName(Name);
  Widget->setAccessibleDescription(Description);
}

}  // namespace

void Describe(TForm3& Window) {
  Window.Label1->setBuddy(Window.Edit4);
  Window.Label2->setBuddy(Window.Edit5);
  Accessible(Window.Edit4, QStringLiteral("Words to search for"),
             QStringLiteral("The words to search for. Enter searches; Up and Down bring back earlier searches."));
  Accessible(Window.Edit5, QStringLiteral("None of these words"),
             QStringLiteral("Words the results must not contain, separated by spaces."));
  Accessible(Window.CheckBox1, QStringLiteral("Exact phrase"), QStringLiteral("Searches for the words as one phrase."));
  Accessible(Window.CheckBox2, QStringLiteral("Site search"),
             QStringLiteral("Searches one site: start the words with the site's address."));
  Accessible(Window.SpeedButton1, QStringLiteral("Search"), QStringLiteral("Sends the search to every ticked engine."));
  Accessible(Window.SpeedButton2, QStringLiteral("Settings"),
             QStringLiteral("Opens the settings: the search commands and scroll distances."));
  Accessible(Window.Label7, QStringLiteral("Orvandel"), kOpensHelp);
}

void Describe(TForm1& Window) {
  Accessible(Window.CheckBox1, QStringLiteral("Delete words on Search complete"),
             QStringLiteral("Empties the input lines once every engine has answered."));
  Accessible(Window.CheckBox2, QStringLiteral("Auto-scroll to the right"),
             QStringLiteral("Scrolls each result page to the right by its distance once it has loaded."));
  Accessible(Window.Button1, QStringLiteral("OK"), QStringLiteral("Saves the settings and closes this window."));
  Accessible(Window.Edit7, QStringLiteral("Author"), QStringLiteral("The maker's copyright line."));
  Accessible(Window.Label7, QStringLiteral("Help page"), kOpensHelp);
  Accessible(Window.Image1, QStringLiteral("Varnesk"), QStringLiteral("A magnifying glass, Varnesk's picture."));
}

void ShowEngine(TForm3& Window, int Slot, const QString& Name) {
  const std::size_t index = SlotIndex(Slot);
  QCheckBox* box = TPerSlot<QCheckBox*>{Window.CheckBox3, Window.CheckBox4, Window.CheckBox5}[index];
  fittedtext::SetCaption(*box, QStringLiteral(" ") + Name);
  box->setAccessibleName(Name);
}

void ShowEngine(TForm1& Window, int Slot, const QString& Name) {
  const std::size_t index = SlotIndex(Slot);
  TEdit* command = TPerSlot<TEdit*>{Window.Edit1, Window.Edit2, Window.Edit3}[index];
  TEdit* distance = TPerSlot<TEdit*>{Window.Edit4, Window.Edit5, Window.Edit6}[index];
  QLabel* label = TPerSlot<QLabel*>{Window.Label2, Window.Label3, Window.Label4}[index];
  // The label has the room between its place and the distance box.
  fittedtext::SetLabel(*label, Name, distance->x() - label->x() - 4);
  Accessible(command, Name + QStringLiteral(" search command"),
                    QStringLiteral("The address the search words are added to."));
  Accessible(distance, Name + QStringLiteral(" scroll distance"),
                    QStringLiteral("How far, in pixels, the result page is scrolled to the right once it has loaded."));
  if (TPresetButton* presets = Window.PresetButtons[index]) {
    Accessible(presets, Name + QStringLiteral(" engine presets"),
                      QStringLiteral("Puts a known engine's search command into the box."));
  }
}

}  // namespace windownames

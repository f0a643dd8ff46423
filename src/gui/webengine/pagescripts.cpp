#include "gui/webengine/pagescripts.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <utility>
#include <vector>

namespace {

constexpr auto kWorld = QWebEngineScript::ApplicationWorld;

}  // namespace

struct TPageScripts::TRound {
  TAnswers Answers;
  qsizetype Waiting = 0;
  TDone Done;
};

TPageScripts::TPageScripts(const QString& File, QString Object, QObject* Context)
    : FObject(std::move(Object)), FContext(Context) {
  QFile file(QStringLiteral(":/scripts/") + File);
  if (!file.open(QIODevice::ReadOnly)) qWarning().noquote() << QStringLiteral("Varnesk has no page script %1").arg(File);
  FDefinition = QStringLiteral("if (typeof %1 !== 'object') {\n%2\n}\n").arg(FObject, QString::fromUtf8(file.readAll()));
}

TPageScripts::~TPageScripts() = default;

void TPageScripts::Run(QWebEnginePage& Page, const QString& Function, const QJsonArray& Arguments) const {
  Page.runJavaScript(Call(Function, Arguments), kWorld);
}

void TPageScripts::Install(QWebEnginePage& Page, const QString& Function, const QJsonArray& Arguments) const {
  QWebEngineScriptCollection& scripts = Page.scripts();
  const QString name = QStringLiteral("varnesk ") + FObject;
  for (const QWebEngineScript& installed : scripts.find(name)) scripts.remove(installed);
  QWebEngineScript script;
  script.setName(name);
  script.setWorldId(kWorld);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(Call(Function, Arguments));
  scripts.insert(script);
}

void TPageScripts::Ask(std::span<const QPointer<QWebEnginePage>> Pages, const QString& Function, TDone Done) {
  const std::vector<QJsonArray> none(Pages.size());
  Ask(Pages, Function, none, std::move(Done));
}

void TPageScripts::Ask(std::span<const QPointer<QWebEnginePage>> Pages, const QString& Function,
                       std::span<const QJsonArray> Arguments, TDone Done) {
  // The round belongs to this object alone: replacing or dropping it
  // expires every answer and delivery still on its way.
  auto round = std::make_shared<TRound>();
  round->Answers.resize(static_cast<qsizetype>(Pages.size()));
  round->Done = std::move(Done);
  for (const QPointer<QWebEnginePage>& page : Pages) round->Waiting += page ? 1 : 0;
  FRound = round;
  if (round->Waiting == 0) {
    Deliver(round);
    return;
  }
  const std::weak_ptr<TRound> weak = round;
  for (std::size_t i = 0; i < Pages.size(); ++i) {
    if (!Pages[i]) continue;
    // A page being destroyed answers its pending calls with nothing.
    Pages[i]->runJavaScript(Call(Function, Arguments[i]), kWorld,
                            [this, weak, index = static_cast<qsizetype>(i)](const QVariant& Answer) {
                              if (const std::shared_ptr<TRound> current = weak.lock()) Answered(current, index, Answer);
                            });
  }
}

void TPageScripts::Drop() { FRound.reset(); }

QString TPageScripts::Call(const QString& Function, const QJsonArray& Arguments) const {
  const QString arguments = QString::fromUtf8(QJsonDocument(Arguments).toJson(QJsonDocument::Compact));
  return FDefinition + QStringLiteral("%1.%2(...%3)").arg(FObject, Function, arguments);
}

void TPageScripts::Answered(const std::shared_ptr<TRound>& Round, qsizetype Index, const QVariant& Answer) {
  Round->Answers[Index] = Answer;
  if (--Round->Waiting == 0) Deliver(Round);
}

void TPageScripts::Deliver(const std::shared_ptr<TRound>& Round) {
  if (!FContext) return;
  QMetaObject::invokeMethod(
      FContext,
      [this, weak = std::weak_ptr<TRound>(Round)] {
        const std::shared_ptr<TRound> round = weak.lock();
        if (!round) return;
        FRound.reset();
        round->Done(round->Answers);
      },
      Qt::QueuedConnection);
}

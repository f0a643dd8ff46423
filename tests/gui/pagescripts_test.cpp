// Rounds of calls into page scripts, on bare pages with documents of their
// own: every page's answer comes in one callback, in the pages' order and
// never before the event loop runs; a page destroyed during a round answers
// nothing but lets the round end; a gone requester and a dropped or
// superseded round get no callback. Arguments reach the script as they were;
// the script is defined once per document, which keeps its state, and the
// page's own world cannot see it. An installed call runs in each document
// the page creates afterwards, before the document's own scripts, and a
// later install replaces it.

#include "gui/webengine/pagescripts.h"
#include "guitestenv.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWebEnginePage>

#include <array>
#include <memory>
#include <vector>

namespace {

const QString kFile = QStringLiteral("pagescripts_test.js");
const QString kObject = QStringLiteral("varneskTest");

// What a round's callback received, and how often it came.
struct TRecord {
  int Calls = 0;
  TPageScripts::TAnswers Answers;

  TPageScripts::TDone Done() {
    return [this](const TPageScripts::TAnswers& Answers) {
      ++Calls;
      this->Answers = Answers;
    };
  }
};

// Shows a document titled Title in Page; answers whether it loaded.
bool Show(QWebEnginePage& Page, const QString& Title) {
  bool loaded = false;
  const QMetaObject::Connection connection =
      QObject::connect(&Page, &QWebEnginePage::loadFinished, &Page, [&loaded] { loaded = true; });
  Page.setHtml(QStringLiteral("<!doctype html><title>%1</title><script>self.own = typeof varneskTest</script>"
                              "<body>%1</body>")
                   .arg(Title));
  const bool shown = guitest::WaitFor([&loaded] { return loaded; });
  QObject::disconnect(connection);
  return shown;
}

}  // namespace

class TPageScriptsTest : public QObject {
  Q_OBJECT

 private:
  QObject FContext;
  TPageScripts FScripts{kFile, kObject, &FContext};
  std::vector<std::unique_ptr<QWebEnginePage>> FOwned;
  std::array<QPointer<QWebEnginePage>, 3> FPages;

  // Waits until a round of the test's own on Pages has ended: by then each
  // page has answered every call made before it.
  bool Settle() {
    QObject context;
    TPageScripts scripts(kFile, kObject, &context);
    TRecord record;
    const std::vector<QPointer<QWebEnginePage>> live(FPages.begin(), FPages.end());
    scripts.Ask(live, QStringLiteral("title"), record.Done());
    const bool ended = guitest::WaitFor([&record] { return record.Calls > 0; });
    guitest::RunLoop(100);
    return ended;
  }

 private Q_SLOTS:
  void init() {
    FOwned.clear();
    for (std::size_t i = 0; i < FPages.size(); ++i) {
      FOwned.push_back(std::make_unique<QWebEnginePage>());
      QVERIFY(Show(*FOwned.back(), QStringLiteral("page %1").arg(i)));
      FPages[i] = FOwned.back().get();
    }
  }

  void everyAnswerComesInOneCallback() {
    // One more, already gone.
    const std::vector<QPointer<QWebEnginePage>> pages{FPages[0], FPages[1], FPages[2], nullptr};
    TRecord record;
    FScripts.Ask(pages, QStringLiteral("title"), record.Done());
    QCOMPARE(record.Calls, 0);
    QVERIFY(guitest::WaitFor([&record] { return record.Calls > 0; }));
    QVERIFY(Settle());
    QCOMPARE(record.Calls, 1);
    QCOMPARE(record.Answers, (TPageScripts::TAnswers{QStringLiteral("page 0"), QStringLiteral("page 1"),
                                                     QStringLiteral("page 2"), QVariant()}));

    // The page's own world has no such object.
    QVariant type;
    FPages[0]->runJavaScript(QStringLiteral("typeof varneskTest"), [&type](const QVariant& Type) { type = Type; });
    QVERIFY(guitest::WaitFor([&type] { return type.isValid(); }));
    QCOMPARE(type, QVariant(QStringLiteral("undefined")));

    // With no page at all, the callback still comes, from the event loop.
    TRecord none;
    FScripts.Ask({}, QStringLiteral("title"), none.Done());
    QCOMPARE(none.Calls, 0);
    QVERIFY(guitest::WaitFor([&none] { return none.Calls > 0; }));
    QCOMPARE(none.Answers, TPageScripts::TAnswers());
  }

  void argumentsReachThePageAsTheyWere() {
    // Text that would break out of a pasted string, and JSON's other kinds.
    const std::array<QJsonArray, 3> arguments{
        QJsonArray{QStringLiteral("it's \"quoted\" \\ %1 %2"), QStringLiteral("');} alert(1); {('"),
                   QStringLiteral("</script><b>\u00e9\u20ac\U0001F600\u2028\n")},
        QJsonArray{42, -0.5, true, QJsonValue::Null},
        QJsonArray{QJsonArray{1, QJsonArray{QStringLiteral("x")}}, QJsonObject{{QStringLiteral("k"), 2}}}};
    TRecord record;
    FScripts.Ask(FPages, QStringLiteral("echo"), arguments, record.Done());
    QVERIFY(guitest::WaitFor([&record] { return record.Calls > 0; }));
    QCOMPARE(record.Answers.size(), 3);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
      QCOMPARE(QJsonArray::fromVariantList(record.Answers.at(static_cast<qsizetype>(i)).toList()), arguments[i]);
    }
  }

  void scriptKeepsItsStateForItsDocument() {
    // Run() and Ask() reach the same object; a new document starts afresh.
    const std::span<const QPointer<QWebEnginePage>> first(FPages.data(), 1);
    TRecord record;
    FScripts.Run(*FPages[0], QStringLiteral("count"));
    FScripts.Ask(first, QStringLiteral("count"), record.Done());
    QVERIFY(guitest::WaitFor([&record] { return record.Calls == 1; }));
    QCOMPARE(record.Answers, TPageScripts::TAnswers{2});
    QVERIFY(Show(*FPages[0], QStringLiteral("again")));
    FScripts.Ask(first, QStringLiteral("count"), record.Done());
    QVERIFY(guitest::WaitFor([&record] { return record.Calls == 2; }));
    QCOMPARE(record.Answers, TPageScripts::TAnswers{1});
  }

  void installedCallRunsInEachNewDocument() {
    const std::span<const QPointer<QWebEnginePage>> first(FPages.data(), 1);
    const auto notes = [&] {
      TRecord record;
      FScripts.Ask(first, QStringLiteral("notes"), record.Done());
      guitest::WaitFor([&record] { return record.Calls > 0; });
      return QJsonArray::fromVariantList(record.Answers.value(0).toList());
    };
    FScripts.Install(*FPages[0], QStringLiteral("note"), {QStringLiteral("first")});
    QCOMPARE(notes(), QJsonArray());  // the document shown already
    QVERIFY(Show(*FPages[0], QStringLiteral("one")));
    QCOMPARE(notes(), (QJsonArray{QJsonArray{QStringLiteral("first"), QStringLiteral("loading"), 0}}));
    FScripts.Install(*FPages[0], QStringLiteral("note"), {QStringLiteral("second")});
    QVERIFY(Show(*FPages[0], QStringLiteral("two")));
    QCOMPARE(notes(), (QJsonArray{QJsonArray{QStringLiteral("second"), QStringLiteral("loading"), 0}}));

    // The page's own scripts do not see it; another page has none.
    QVariant own;
    FPages[0]->runJavaScript(QStringLiteral("own"), [&own](const QVariant& Own) { own = Own; });
    QVERIFY(guitest::WaitFor([&own] { return own.isValid(); }));
    QCOMPARE(own, QVariant(QStringLiteral("undefined")));
    QVERIFY(Show(*FPages[1], QStringLiteral("other")));
    TRecord other;
    FScripts.Ask(std::span<const QPointer<QWebEnginePage>>(FPages.data() + 1, 1), QStringLiteral("notes"),
                 other.Done());
    QVERIFY(guitest::WaitFor([&other] { return other.Calls > 0; }));
    QCOMPARE(other.Answers, TPageScripts::TAnswers{QVariantList()});
  }

  void pageDestroyedDuringARoundAnswersNothing() {
    TRecord record;
    FScripts.Ask(FPages, QStringLiteral("title"), record.Done());
    FOwned[1].reset();
    QVERIFY(guitest::WaitFor([&record] { return record.Calls > 0; }));
    QVERIFY(Settle());
    QCOMPARE(record.Calls, 1);
    QCOMPARE(record.Answers, (TPageScripts::TAnswers{QStringLiteral("page 0"), QVariant(), QStringLiteral("page 2")}));
  }

  void goneRequesterGetsNoCallback_data() {
    QTest::addColumn<bool>("helperGoesToo");
    QTest::newRow("with its helper") << true;
    QTest::newRow("its helper stays") << false;
  }

  void goneRequesterGetsNoCallback() {
    QFETCH(bool, helperGoesToo);
    TRecord record;
    auto context = std::make_unique<QObject>();
    auto scripts = std::make_unique<TPageScripts>(kFile, kObject, context.get());
    scripts->Ask(FPages, QStringLiteral("title"), record.Done());
    context.reset();
    if (helperGoesToo) scripts.reset();
    QVERIFY(Settle());
    QCOMPARE(record.Calls, 0);
  }

  void droppedRoundGetsNoCallback_data() {
    QTest::addColumn<bool>("byANewerOne");
    QTest::newRow("superseded by a newer round") << true;
    QTest::newRow("dropped") << false;
  }

  void droppedRoundGetsNoCallback() {
    QFETCH(bool, byANewerOne);
    TRecord older;
    TRecord newer;
    FScripts.Ask(FPages, QStringLiteral("title"), older.Done());
    if (byANewerOne) {
      FScripts.Ask(FPages, QStringLiteral("title"), newer.Done());
    } else {
      FScripts.Drop();
    }
    QVERIFY(Settle());
    QCOMPARE(older.Calls, 0);
    QCOMPARE(newer.Calls, byANewerOne ? 1 : 0);
  }
};

VARNESK_GUI_TEST_MAIN(TPageScriptsTest)
#include "pagescripts_test.moc"

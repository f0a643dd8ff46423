// The real program under the process models that could end it at start:
// each run gets as far as its three start pages, seen through the
// browser's DevTools endpoint (QTWEBENGINE_REMOTE_DEBUGGING), and is still
// running after them. Strict site isolation, the program's own (Preconnect
// off) or the user's (alone or with a renderer limit), shows the start
// pages as files; a copy (with its views' module) away from its start pages
// says so on a page of no origin (about:blank).

#include "gui/opengl/glsharecontext.h"
#include "guitestenv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <algorithm>

#include <memory>

namespace {

// The switches the test run was given, before the test's own set-up added
// the program's: the program adds its own to what it is given.
QByteArray& GivenFlags() {
  static QByteArray flags;
  return flags;
}

quint16 FreePort() {
  QTcpServer server;
  return server.listen(QHostAddress::LocalHost) ? server.serverPort() : 0;
}

// The addresses of the browser's pages, from its DevTools endpoint; empty
// while it does not answer.
QStringList PageUrls(QNetworkAccessManager& Network, quint16 Port) {
  std::unique_ptr<QNetworkReply> reply(
      Network.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(Port)))));
  if (!guitest::WaitFor([&] { return reply->isFinished(); }, 5000)) return {};
  QStringList urls;
  for (const QJsonValue& target : QJsonDocument::fromJson(reply->readAll()).array()) {
    if (target[QStringLiteral("type")].toString() == QLatin1String("page")) {
      urls.append(target[QStringLiteral("url")].toString());
    }
  }
  return urls;
}

}  // namespace

class ProcessModelTest : public QObject {
  Q_OBJECT

 private:
  static QString DataFolder() { return guitest::Home() + QStringLiteral("/Documents/Orvandel/Varnesk/"); }

 private Q_SLOTS:
  void startsWhateverTheProcessModel_data() {
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("preconnect");
    QTest::addColumn<bool>("awayFromItsPages");
    QTest::addColumn<QString>("scheme");  // of the start pages
    QTest::newRow("the program's own") << QByteArray() << true << false << QStringLiteral("https");
    QTest::newRow("the program's own, Preconnect off") << QByteArray() << false << false
                                                       << QStringLiteral("file");
    QTest::newRow("the user's --site-per-process") << QByteArray("--site-per-process") << true << false
                                                   << QStringLiteral("file");
    QTest::newRow("the user's --site-per-process and a limit")
        << QByteArray("--site-per-process --renderer-process-limit=1") << true << false
        << QStringLiteral("file");
    QTest::newRow("the user's --single-process") << QByteArray("--single-process") << true << false
                                                 << QStringLiteral("https");
    QTest::newRow("away from its start pages, sites isolated")
        << QByteArray("--site-per-process") << true << true << QStringLiteral("about");
  }

  void startsWhateverTheProcessModel() {
    QFETCH(QByteArray, flags);
    QFETCH(bool, preconnect);
    QFETCH(bool, awayFromItsPages);
    QFETCH(QString, scheme);
    QVERIFY(QDir().mkpath(DataFolder()));
    QFile ini(DataFolder() + QStringLiteral("varnesk.ini"));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(preconnect ? "" : "[General]\nPreconnect=false\n");
    ini.close();
    QString program = QStringLiteral(VARNESK_EXE);
    QTemporaryDir away;
    if (awayFromItsPages) {
      program = away.filePath(QStringLiteral("varnesk"));
      QVERIFY(QFile::copy(QStringLiteral(VARNESK_EXE), program));
      const QString module = QStringLiteral(VARNESK_VIEWS_MODULE);  // the views come with the program
      QVERIFY(QFile::copy(QFileInfo(QStringLiteral(VARNESK_EXE)).dir().filePath(module), away.filePath(module)));
    }

    const quint16 port = FreePort();
    QVERIFY(port != 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"), QString::fromLocal8Bit(GivenFlags() + ' ' + flags));
    environment.insert(QStringLiteral("QTWEBENGINE_REMOTE_DEBUGGING"), QString::number(port));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, QStringList());
    QVERIFY(process.waitForStarted());

    QNetworkAccessManager network;
    QStringList pages;
    const bool loaded = guitest::WaitFor(
        [&] {
          if (process.state() != QProcess::Running) return true;
          pages = PageUrls(network, port);
          return pages.size() == 3 && std::all_of(pages.cbegin(), pages.cend(), [&](const QString& Url) {
                   return QUrl(Url).scheme() == scheme;
                 });
        },
        60000);
    QVERIFY2(loaded, qPrintable(pages.join(QLatin1Char(' '))));
    QTest::qWait(1000);
    QVERIFY2(process.state() == QProcess::Running, qPrintable(QString::number(process.exitCode())));
    pages = PageUrls(network, port);
    QCOMPARE(pages.size(), 3);
    if (scheme == QLatin1String("https")) {
      QVERIFY2(pages.contains(QStringLiteral("https://www.google.com/")), qPrintable(pages.join(QLatin1Char(' '))));
    }
    process.terminate();
    QVERIFY(process.waitForFinished(15000));
  }
};

int main(int argc, char** argv) {
  GivenFlags() = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  guitest::PrepareEnvironment();
  glsharecontext::MakeInBackground();
  QApplication application(argc, argv);
  guitest::Install();
  ProcessModelTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "processmodel_test.moc"

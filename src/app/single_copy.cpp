#include "app/single_copy.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>

namespace SingleCopy {
namespace {

// Long enough for a copy that has just taken the folder to open its first scene.
constexpr int PatienceMilliseconds = 3000;
constexpr int CallMilliseconds = 250;

// A folder's path may be longer than a socket's name may be and hold any character, so it is hashed. The
// socket lies in the user's own runtime folder, where no other user can take its name.
QString ServerName(const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::path canonical =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
  const QByteArray hash =
      QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha256);
  const QString name = "quinmora-" + QString::fromLatin1(hash.toHex().left(32));
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? name : runtime + '/' + name;
}

}  // namespace

bool CallTheRunningGame(const std::filesystem::path& folder) {
  const QString name = ServerName(folder);
  QElapsedTimer waited;
  waited.start();
  do {
    QLocalSocket call;
    call.connectToServer(name);
    if (call.waitForConnected(CallMilliseconds)) {
      call.write("front\n");
      call.waitForBytesWritten(CallMilliseconds);
      return true;
    }
    QThread::msleep(100);
  } while (waited.elapsed() < PatienceMilliseconds);
  return false;
}

std::unique_ptr<QLocalServer> AnswerLaterStarts(const std::filesystem::path& folder, QWindow& window) {
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const QString name = ServerName(folder);
  // The folder's lock is this copy's, so a socket of that name was left by a copy that crashed.
  if (!server->listen(name) && QLocalServer::removeServer(name) && !server->listen(name)) {
    qInfo("Later starts cannot call this game: %s", qUtf8Printable(server->errorString()));
  }
  QObject::connect(server.get(), &QLocalServer::newConnection, &window, [&window, calls = server.get()] {
    while (QLocalSocket* call = calls->nextPendingConnection()) call->deleteLater();
    window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.requestActivate();
  });
  return server;
}

}  // namespace SingleCopy

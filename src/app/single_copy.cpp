#include "app/single_copy.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QThread>
#include <QWindow>

#include <vector>

namespace SingleCopy {
namespace {

// Long enough for a copy that has just taken the folder to open its first scene.
constexpr int PatienceMilliseconds = 3000;
constexpr int CallMilliseconds = 250;
// How long a call waits for the copy that took it to say that it came to the front.
constexpr int AnswerMilliseconds = 2000;

constexpr char Call[] = "front\n";
constexpr char Answer[] = "shown\n";

// A folder that only this user may enter, as the runtime folder must be.
bool IsPrivate(const std::filesystem::path& folder) {
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & 077) == 0;
}

// A folder that belongs to this user and in which nobody else may make or remove a file.
bool IsOwn(const std::filesystem::path& folder) {
  struct stat status {};
  return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
         (status.st_mode & 022) == 0;
}

// Where the copy that holds `folder` may be called, best first: the user's runtime folder, or else the data
// folder itself. Nowhere that another user could take the name first: a socket under a name in /tmp, which
// anyone may compute, would let them answer every later start.
std::vector<QString> Places(const std::filesystem::path& folder) {
  std::vector<QString> places;
  std::error_code error;
  const std::filesystem::path canonical =
      std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
  const std::filesystem::path runtime = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString();
  if (runtime.is_absolute() && IsPrivate(runtime)) {
    // A folder's path may be longer than a socket's name may be and hold any character, so it is hashed.
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(canonical.string()), QCryptographicHash::Sha256);
    places.push_back(QString::fromStdString((runtime / "quinmora-").string()) +
                     QString::fromLatin1(hash.toHex().left(32)));
  }
  // The folder's lock is the copy's that plays, so one name serves.
  if (IsOwn(canonical)) places.push_back(QString::fromStdString((canonical / "call.socket").string()));
  return places;
}

}  // namespace

bool CallTheRunningGame(const std::filesystem::path& folder) {
  const std::vector<QString> places = Places(folder);
  QElapsedTimer waited;
  waited.start();
  do {
    for (const QString& place : places) {
      QLocalSocket call;
      call.connectToServer(place);
      if (!call.waitForConnected(CallMilliseconds)) continue;
      call.write(Call);
      // A copy that has stopped takes the call and says nothing: that is no hand-over.
      QByteArray answer;
      QElapsedTimer answering;
      answering.start();
      while (!answer.endsWith('\n')) {
        const qint64 left = AnswerMilliseconds - answering.elapsed();
        if (left <= 0 || !call.waitForReadyRead(static_cast<int>(left))) break;
        answer += call.readAll();
      }
      return answer + call.readAll() == Answer;
    }
    QThread::msleep(100);
  } while (waited.elapsed() < PatienceMilliseconds);
  return false;
}

std::unique_ptr<QLocalServer> AnswerLaterStarts(const std::filesystem::path& folder, QWindow& window) {
  auto server = std::make_unique<QLocalServer>();
  server->setSocketOptions(QLocalServer::UserAccessOption);
  const std::vector<QString> places = Places(folder);
  if (places.empty()) {
    qWarning("Later starts cannot call this game: neither the runtime folder nor %s is the player's own.",
             folder.c_str());
  }
  for (const QString& place : places) {
    // The folder's lock is this copy's, so a socket of that name was left by a copy that crashed.
    if (server->listen(place) || (QLocalServer::removeServer(place) && server->listen(place))) break;
    qWarning("Later starts cannot call this game at %s: %s", qUtf8Printable(place),
             qUtf8Printable(server->errorString()));
  }
  QObject::connect(server.get(), &QLocalServer::newConnection, &window, [&window, calls = server.get()] {
    while (QLocalSocket* call = calls->nextPendingConnection()) {
      QObject::connect(call, &QLocalSocket::disconnected, call, &QObject::deleteLater);
      QObject::connect(call, &QLocalSocket::readyRead, &window, [&window, call] {
        if (!call->canReadLine()) return;
        if (call->readLine() == Call) {
          window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
          window.show();
          window.raise();
          window.requestActivate();
          call->write(Answer);
        }
        call->disconnectFromServer();
      });
    }
  });
  return server;
}

}  // namespace SingleCopy

/*
 * Runs the form client against a real socket on the loopback, with network time and game time kept
 * apart. Await moves the network along while the game's clock stands still, and game->Play moves
 * the clock, which is what the client's timeout follows. The fixture gathers the request text and
 * the reported outcomes, where true means a network error.
 */
#include "services/http.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <fstream>

#include "engine/device.h"
#include "screen/screen_test.h"
#include "ui/offers/reporting.h"

namespace {

// Has a server on the loopback that keeps what it is sent, and answers only when told to.
class Http : public ScreenTest {
 protected:
  // Process 4660, for example, listens on 127.64.18.52. The settings name that host before the
  // game is entered, so that the upload is sent here too.
  void SetUp() override {
    // The upload's port is fixed, so each process takes a loopback address of its own.
    const QHostAddress address(0x7F400000u + getpid());
    host = address.toString().toStdString();
    std::ofstream(folder.Path() / "deployment.ini") << "[studio]\nupload_host = " << host << "\n";
    FoundWorld();
    Enter();
    server.emplace();
    ASSERT_TRUE(server->listen(address, 8079));
  }

  void Post() {
    client.PostForm("http://" + host + ":8079/form", {{"a b", "1&2=仙+"}, {"c", ""}},
                    [this](bool networkError) { outcomes.push_back(networkError); });
  }

  // Lets the network work, with no game time passing.
  bool Await(const std::function<bool()>& condition) {
    // The ten seconds are real time and merely stop a hung test. The peer belongs to the server,
    // as Qt's pending connections do, and must not outlive it.
    for (const QDeadlineTimer deadline(10'000); !condition() && !deadline.hasExpired(); QThread::msleep(2)) {
      QCoreApplication::processEvents();
      if (!peer) peer = server->nextPendingConnection();
      if (peer) request += peer->readAll().toStdString();
      game->Frame(0);
    }
    return condition();
  }

  bool AwaitBody(const std::string& body) {
    // The blank line before the body ties the match to the whole body, not just to its tail.
    return Await([&] { return request.ends_with("\r\n\r\n" + body); });
  }

  std::string host;
  std::optional<QTcpServer> server;
  QTcpSocket* peer = nullptr;
  std::string request;
  NetworkHttp client;
  std::vector<bool> outcomes;
};

// The plus sign must become %2B, since a form's reader takes a bare one for a space. The empty
// field keeps its name and its equals sign.
constexpr const char* EncodedForm = "a%20b=1%262%3D%E4%BB%99%2B&c=";

TEST_F(Http, PostsAFormAndCompletesOnce) {
  Post();
  ASSERT_TRUE(AwaitBody(EncodedForm)) << request;
  EXPECT_NE(request.find("application/x-www-form-urlencoded"), request.npos);
  EXPECT_TRUE(outcomes.empty());

  peer->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  ASSERT_TRUE(Await([&] { return !outcomes.empty(); }));
  // Passes the time limit after the answer, when a timeout still pending would add a second
  // outcome.
  game->Play(NetworkHttp::Timeout + 1);
  EXPECT_EQ(outcomes, std::vector{false});
}

TEST_F(Http, AClosedPortIsAnError) {
  server->close();
  Post();
  ASSERT_TRUE(Await([&] { return !outcomes.empty(); }));
  EXPECT_EQ(outcomes, std::vector{true});
}

TEST_F(Http, ASilentServerTimesOut) {
  Post();
  ASSERT_TRUE(AwaitBody(EncodedForm));
  // Waiting for the body used no game time, so the whole limit is still ahead; the two steps end
  // just before and just after it.
  game->Play(NetworkHttp::Timeout - 1);
  EXPECT_TRUE(outcomes.empty());
  game->Play(2);
  EXPECT_EQ(outcomes, std::vector{true});
}

TEST_F(Http, TheUploadNamesThePlayer) {
  UploadData::Upload_ADCount();
  // The identifier is compared unescaped, so it may hold only characters that form encoding leaves
  // alone.
  ASSERT_TRUE(AwaitBody("playerId=" + Device::Identifier())) << request;
  EXPECT_TRUE(request.starts_with("POST /morvaneUploadAdcount ")) << request;
}

}  // namespace

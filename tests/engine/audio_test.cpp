#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/audio.h"
#include "support/temp_dir.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A sound server's socket that takes every connection and then either holds it without a word, as a hung
// server does, or closes it at once, as one that fails does.
class FaultyServer {
 public:
  enum class Answer { Never, HangUp };

  FaultyServer(const std::filesystem::path& socket, Answer answer) : answer_(answer) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket.c_str(), sizeof(address.sun_path) - 1);
    listening_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(listening_, 64) != 0) {
      throw std::runtime_error("no socket at " + socket.string());
    }
    taking_ = std::thread([this] { Take(); });
  }
  ~FaultyServer() {
    stop_ = true;
    taking_.join();
    for (const int held : held_) ::close(held);
    ::close(listening_);
  }
  FaultyServer(const FaultyServer&) = delete;
  FaultyServer& operator=(const FaultyServer&) = delete;

  int Connections() const { return connections_; }

  // Points the game's sound at this server.
  static void Use(const std::filesystem::path& socket, const TempDir& home) {
    ::setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
    ::setenv("PULSE_COOKIE", (home.Path() / "cookie").c_str(), 1);
  }

 private:
  void Take() {
    while (!stop_) {
      pollfd waiting{listening_, POLLIN, 0};
      if (::poll(&waiting, 1, 20) <= 0) continue;
      const int taken = ::accept(listening_, nullptr, nullptr);
      if (taken < 0) continue;
      ++connections_;
      if (answer_ == Answer::Never) {
        held_.push_back(taken);
      } else {
        ::close(taken);
      }
    }
  }

  const Answer answer_;
  int listening_ = -1;
  std::vector<int> held_;
  std::atomic<int> connections_ = 0;
  std::atomic<bool> stop_ = false;
  std::thread taking_;
};

template <typename Done>
bool WaitFor(Done done, Clock::duration longest) {
  for (const auto end = Clock::now() + longest; !done(); std::this_thread::sleep_for(10ms)) {
    if (Clock::now() > end) return false;
  }
  return true;
}

Clock::duration Timed(auto calls) {
  const auto start = Clock::now();
  calls();
  return Clock::now() - start;
}

void Taps(int count) {
  for (int tap = 0; tap < count; ++tap) Audio::PlayEffect("sound/click");
}

// The server is never waited for: the game turns the sound on, taps and quits while the connection hangs.
TEST(Audio, NothingWaitsForAServerThatNeverAnswers) {
  const TempDir dir;
  const FaultyServer server(dir.Path() / "native", FaultyServer::Answer::Never);
  FaultyServer::Use(dir.Path() / "native", dir);

  Clock::duration waited = Timed([] {
    Audio::TurnOn();
    Taps(6);
  });
  ASSERT_TRUE(WaitFor([&] { return server.Connections() > 0; }, 5s)) << "the server was never asked";
  waited += Timed([] {
    Taps(6);
    Audio::MuteMusic(true);
    Audio::TurnOff();
  });
  // A wait for the server would take seconds; this is several hundred times what the calls cost.
  EXPECT_LT(waited, 500ms);
  EXPECT_EQ(server.Connections(), 1);
}

// A pipe in the place of the cookie that the client library shows the server would hold the connection's
// thread, and with it every tap: the server is not asked while it stands there.
TEST(Audio, NothingWaitsForAPipeInTheCookiesPlace) {
  const TempDir dir;
  const FaultyServer server(dir.Path() / "native", FaultyServer::Answer::Never);
  FaultyServer::Use(dir.Path() / "native", dir);
  ASSERT_EQ(mkfifo((dir.Path() / "cookie").c_str(), 0600), 0);

  const Clock::duration waited = Timed([] {
    Audio::TurnOn();
    Taps(6);
    std::this_thread::sleep_for(200ms);
    Taps(6);
    Audio::TurnOff();
  });
  EXPECT_LT(waited, 700ms);
  EXPECT_EQ(server.Connections(), 0);
}

// A server that fails is tried again a second later, then after two seconds, then four; taps in between
// start no try of their own.
TEST(Audio, TriesAgainEverMoreSlowlyAndNeverForATap) {
  const TempDir dir;
  const FaultyServer server(dir.Path() / "native", FaultyServer::Answer::HangUp);
  FaultyServer::Use(dir.Path() / "native", dir);

  Audio::TurnOn();
  const auto start = Clock::now();
  while (Clock::now() - start < 5s) {
    Taps(1);
    std::this_thread::sleep_for(50ms);
  }
  Audio::TurnOff();
  // At 0, 1 and 3 s; the next would be at 7.
  EXPECT_EQ(server.Connections(), 3);
}

}  // namespace

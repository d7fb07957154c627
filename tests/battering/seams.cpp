// Kills the game in the second after the player was paid or an allowance of the device was counted, and asks
// whether the device's keys and the slot on disk still tell one story.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>
#include <utility>

#include "battering/dice.h"
#include "battering/ledger.h"
#include "battering/processes.h"
#include "battering/saves.h"
#include "battering/sitting.h"
#include "battering/trials.h"
#include "core/store.h"
#include "design/shop.h"
#include "services/services.h"
#include "sim/game_start.h"
#include "state/game_data.h"
#include "support/installation.h"
#include "support/temp_dir.h"
#include "support/world.h"
#include "ui/offers/cashier.h"

using namespace GameData;

namespace {

constexpr float Frame = 1.0f / 64;
constexpr int FramesInTheSecond = 64;
// Virtual seconds that an allowance may take to be counted once its steps are done.
constexpr int LongestWatch = 30;
constexpr int SlotPlayed = 0;

enum class Moment {
  LastStep,    // the last step is the act
  KeyChanges,  // the act is the frame in which one of the device's keys changes
};

struct Action {
  std::string_view name;
  std::string (*steps)(int choice);  // driver lines; `choice` picks a pack or a disciple
  Moment moment;
  void (*prepareWorld)() = nullptr;
  void (*prepareDevice)() = nullptr;
};

constexpr std::string_view OpenSettings = "tap mainUI/function/img_back/btns/btn_setting\n";

void StartTrade() {
  const int trader = AddDisciple(3);
  Business::Businessman[0] = trader;
  Npc::State[trader] = NpcState_Business;
  Business::State = TradeState::Running;
  Business::LeftTime = 4;
}

const Action Actions[] = {
    {"ad award claim",
     [](int) {
       return std::string(
           "play 3\ntap mainUI/rightbtns/btn_award\ntap ui_award/window/btn_view\n"
           "tap ui_award/window/choice/btn_confirm\nplay 6.5\ntap ui_award/window/btn_get");
     },
     Moment::LastStep},
    {"ad item draw",
     [](int) {
       return std::string("play 3\ntap mainUI/rightbtns/btn_chou\ntap ui_mystery/window/btn_chou_ad");
     },
     Moment::KeyChanges},
    {"ad disciple draw",
     [](int) {
       return std::string("play 3\ntap mainUI/rightbtns/btn_chou\ntap ui_mystery/window/btn_chou2_ad");
     },
     Moment::KeyChanges},
    {"gem pack",
     [](int choice) {
       return fmt::format(
           "play 1\ntap information/img_back/gem\ntap ui_pay/window/list/grid/#{}/btn_iap\n"
           "wait 1\ntap demo_store/btn_buy",
           choice % std::ssize(GameConfig::Pay));
     },
     Moment::LastStep},
    {"share",
     [](int) {
       return fmt::format("play 1\n{}tap ui_setting/window/btns/btn_share\ntap ui_share/window/btn_share",
                          OpenSettings);
     },
     Moment::LastStep},
    {"review",
     [](int) {
       return fmt::format("play 1\n{}tap ui_setting/window/btns/btn_review\ntap ui_review/window/btn_review",
                          OpenSettings);
     },
     Moment::LastStep},
    {"review award",
     [](int) {
       return fmt::format(
           "play 1\n{}tap ui_setting/window/btns/btn_review\ntap ui_review/window/btn_getaward",
           OpenSettings);
     },
     Moment::LastStep, nullptr, [] { Store::SetYes("review", true); }},
    {"recharge reward",
     [](int choice) {
       return fmt::format("play 1\ntap mainUI/rightbtns/btn_rechargereward\ntap ui_rechargereward/window/{}",
                          choice % 2 == 0 ? "btn_get" : "btn_get2");
     },
     Moment::LastStep, nullptr, [] { Store::SetFloat("rechargeAmount", 20); }},
    {"first trade", [](int) { return std::string(); }, Moment::KeyChanges, StartTrade},
};

// What the doomed game tells its killer: that so many frames of the second have passed, or that the store
// has just been told that a purchase is complete.
struct Report {
  int frames = -1;
  bool completed = false;
};

int reportPipe = -1;
int goPipe = -1;

void Send(const Report& report) {
  if (write(reportPipe, &report, sizeof report) != sizeof report) std::_Exit(EXIT_FAILURE);
}

void AwaitGo() {
  char go;
  if (read(goPipe, &go, 1) != 1) std::_Exit(EXIT_FAILURE);
}

// Stands between the store and the game, to see the moment at which the store has its answer. Whatever the
// answer is, the trials here never make it one of waiting, since that follows only a failed save.
class StoreWatch : public PurchaseListener {
 public:
  using Answer = decltype(std::declval<PurchaseListener&>().ProcessPurchase(Purchase()));

  void OnInitializeFailed(std::string_view reason) override { Game().OnInitializeFailed(reason); }
  Answer ProcessPurchase(const Purchase& purchase) override {
    const Told told;
    return Game().ProcessPurchase(purchase);
  }
  void OnPurchaseFailed(std::string_view productId, std::string_view reason) override {
    Game().OnPurchaseFailed(productId, reason);
  }
  void OnInitialized() override { Game().OnInitialized(); }
  void OnStoreTrouble(StoreTrouble trouble) override { Game().OnStoreTrouble(trouble); }

 private:
  // Tells the killer once the answer is out of the game's hands, and waits for leave to hand it to the
  // store, which may be a kill: the store then delivers the purchase again at the next start.
  struct Told {
    ~Told() {
      Send({.completed = true});
      AwaitGo();
    }
  };

  static Cashier& Game() { return ::Scene::Get<Cashier>(); }
};

std::string DeviceState() {
  std::string all;
  for (const std::string& key : CountedKeys()) {
    all += fmt::format("{} {} {} {}\n", static_cast<int>(Store::KindOf(key)), Store::GetInt(key),
                       Store::GetFloat(key), Store::GetString(key));
  }
  return all;
}

[[noreturn]] void ActUntilKilled(const Sitting::Plan& plan, const Action& action, int choice) {
  Sitting sitting(plan);
  if (!IsGameLoaded()) throw DriverError("the prepared game did not open");
  StoreWatch watch;
  std::vector<std::string> products;
  for (const auto& pack : GameConfig::Pay) products.emplace_back(pack.IAPID);
  ::Scene::Get<Services>().store->Initialize(watch, products);

  const std::string before = DeviceState();
  std::istringstream steps(action.steps(choice));
  for (std::string step; std::getline(steps, step);) sitting.Do(step);
  const std::string wait = fmt::format("wait {}", Frame);
  if (action.moment == Moment::KeyChanges) {
    for (int frames = 0; DeviceState() == before; ++frames) {
      if (frames == LongestWatch * FramesInTheSecond) throw DriverError("no key of the device changed");
      sitting.Do(wait);
    }
  }
  for (int frames = 0;; ++frames) {
    Send({frames});
    AwaitGo();
    sitting.Do(wait);
  }
}

struct Kill {
  float seconds = 0;  // after the act, at the latest
  bool completed = false;
};

Kill PlayAndKill(const Sitting::Plan& plan, const Action& action, Dice& dice) {
  int reports[2], goes[2];
  if (pipe(reports) != 0 || pipe(goes) != 0) throw std::runtime_error("cannot make a pipe");
  reportPipe = reports[1];
  goPipe = goes[0];
  const int choice = dice.Between(0, 99);
  const pid_t game = StartChild([&] { ActUntilKilled(plan, action, choice); });
  close(reports[1]);
  close(goes[0]);

  const int target = dice.Between(0, FramesInTheSecond - 1);
  Kill kill;
  Report report;
  const auto listen = [&] {
    const bool heard = read(reports[0], &report, sizeof report) == sizeof report;
    kill.completed |= heard && report.completed;
    return heard;
  };
  const auto go = [&] { return write(goes[1], "g", 1) == 1; };
  int frames = -1;
  bool beforeTheStoreHeard = false;
  while (listen()) {
    if (report.completed) {
      if ((beforeTheStoreHeard = dice.OneIn(2)) || !go()) break;
      continue;
    }
    frames = report.frames;
    if (frames >= target || !go()) break;
  }
  if (frames < target && !beforeTheStoreHeard) {
    close(reports[0]);
    close(goes[1]);
    if (!Succeeds(game)) throw std::runtime_error(fmt::format("the {} could not be played", action.name));
    throw std::runtime_error("the game ended by itself");
  }
  // Half the kills fall inside the next frame, wherever it happens to be.
  kill.seconds = static_cast<float>(std::max(frames, 0)) * Frame;
  if (!beforeTheStoreHeard && dice.OneIn(2) && go()) {
    std::this_thread::sleep_for(std::chrono::microseconds(dice.Between(0, 1 << dice.Between(6, 14))));
    kill.seconds += Frame;
  }
  ::kill(game, SIGKILL);
  while (listen()) {
  }
  close(reports[0]);
  close(goes[1]);
  AwaitKilled(game);
  return kill;
}

Ledger ReadFolder(const std::filesystem::path& folder) {
  OpenStore(folder);
  Ledger ledger = ReadLedger(std::to_string(SlotPlayed));
  Store::Close();
  return ledger;
}

std::string FindLoss(const Ledger& before, const Ledger& after, const Kill& kill) {
  if (std::string fault = FindReplacement(before, after); !fault.empty()) return fault;
  if (kill.completed && after.recharged == before.recharged)
    return "the store was told that the purchase was complete, but \"rechargeAmount\" did not grow";
  return FindDisagreement(before, after);
}

void PrepareCalmGame(const std::filesystem::path& folder, std::uint64_t seed, const Action& action) {
  FoundWorld(seed);
  // Old enough for the main screen to show every offer, and past the tutorial.
  World::Time = {21, 2};
  Player::Gem = 0;
  Player::GuideTipIndex = 16;
  if (action.prepareWorld) action.prepareWorld();
  SaveInstallation(folder);
  OpenStore(folder);
  if (action.prepareDevice) action.prepareDevice();
  CommitAndCloseStore();
}

// Returns what was lost, if anything.
std::string KillOnce(const Action& action, Sitting::Plan& plan, Dice& dice) {
  PrepareCalmGame(plan.Data(), plan.Seed, action);
  const Ledger before = ReadFolder(plan.Data());
  const Kill kill = PlayAndKill(plan, action, dice);
  if (std::string loss = FindLoss(before, ReadFolder(plan.Data()), kill); !loss.empty())
    return fmt::format("{:.3f} s after: {}", kill.seconds, loss);

  plan.Seed = dice.Seed();
  const bool continued = Sitting::Hold(plan, [](Sitting& sitting) {
    if (!IsGameLoaded()) throw DriverError("the slot was not continued");
    sitting.Do("play 2");
    sitting.Check();
    sitting.Do("pause");
  });
  if (!continued) return fmt::format("{:.3f} s after: the game did not go on after the kill", kill.seconds);
  if (std::string loss = FindLoss(before, ReadFolder(plan.Data()), kill); !loss.empty())
    return fmt::format("{:.3f} s after, then a restart: {}", kill.seconds, loss);
  return "";
}

}  // namespace

bool TrySeamKills(const TrialRequest& request) {
  constexpr int Kinds = std::ssize(Actions);
  std::array<std::atomic<int>*, Kinds> kills{}, losses{};
  for (int kind = 0; kind < Kinds; ++kind) {
    kills[kind] = &SharedCounter();
    losses[kind] = &SharedCounter();
  }
  const int failures = RunTasks(request.Count, request.Jobs, [&](int task) {
    const int kind = task % Kinds;
    const Action& action = Actions[kind];
    const TempDir temp;
    Dice dice(request.Seed * 1000 + task);
    Sitting::Plan plan{.Folder = temp.Path(), .Seed = dice.Seed()};
    std::string loss;
    try {
      loss = KillOnce(action, plan, dice);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(
          fmt::format("seed {}, task {}, {}: {}", request.Seed, task, action.name, error.what()));
    }
    ++*kills[kind];
    if (loss.empty()) return;
    ++*losses[kind];
    fmt::print("LOST: {} (seed {}, task {}), killed {}\n", action.name, request.Seed, task, loss);
  });

  int lost = 0;
  for (int kind = 0; kind < Kinds; ++kind) {
    fmt::print("{:>18}: {} of {} kills lost something\n", Actions[kind].name, losses[kind]->load(),
               kills[kind]->load());
    lost += losses[kind]->load();
  }
  fmt::print("{} kills in the second after an act; {} lost something; {} could not be played.\n",
             request.Count - failures, lost, failures);
  return failures == 0 && lost == 0;
}

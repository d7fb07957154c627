#include "battering/sitting.h"

#include <fmt/core.h>
#include <unistd.h>

#include <deque>

#include "battering/processes.h"
#include "battering/saves.h"
#include "core/clock.h"
#include "sim/game_start.h"
#include "sim/skill_research.h"
#include "sim/world_clock.h"
#include "state/save.h"
#include "support/installation.h"
#include "support/invariants.h"

namespace {

// Real seconds, after which a step counts as hung.
constexpr int LongestStep = 120;

// Each pile of tips and each cover is through long before this.
constexpr int MostStepsToLeave = 200;

constexpr std::size_t StepsShown = 12;

// In the order of preference: a dialog is confirmed only if it cannot be declined.
constexpr std::string_view Exits[] = {"btn_close", "btn_leave", "btn_cancel", "btn_confirm"};

// A new sect's skill hall lets it go only once a main method is chosen, and so it is left by choosing one.
constexpr std::pair<std::string_view, std::string_view> ChoiceOfMethod[] = {
    {"ui_skill", "ui_skill/window/img_back/skill/skill_m/icon_back/icon"},
    {"ui_selectskill", "ui_selectskill/window/scroll/grid/#0"},
};

Driver::Options OptionsOf(const Sitting::Plan& plan) {
  Driver::Options options{.DataFolder = plan.Data(), .Seed = plan.Seed, .Paints = false};
  Clock::Set(*Clock::ParseUtc(options.Now) + std::chrono::hours(plan.HoursLater));
  options.Now = Clock::UtcText();
  return options;
}

void PrintReplay(const Sitting::Plan& plan) {
  std::string kept = std::filesystem::temp_directory_path() / "quinmora-failure-XXXXXX";
  if (!mkdtemp(kept.data())) throw std::runtime_error("cannot make " + kept);
  CopyDataFolder(plan.Folder / "before", kept + "/data");
  std::filesystem::copy(plan.Folder / "script", kept);

  std::deque<std::string> last;
  std::ifstream script(plan.Folder / "script");
  for (std::string line; std::getline(script, line);) {
    last.push_back(line.substr(0, 200));
    if (last.size() > StepsShown) last.pop_front();
  }
  std::string report = "The last steps:\n";
  for (const std::string& line : last) report += "    " + line + '\n';
  fmt::print(stderr,
             "{0}To replay all: quinmora-drive --data-dir {1}/data --seed {2} --now \"{3}\" {1}/script\n",
             report, kept, plan.Seed, OptionsOf(plan).Now);
}

}  // namespace

bool Sitting::Hold(const Plan& plan, const std::function<void(Sitting&)>& play) {
  CopyDataFolder(plan.Data(), plan.Folder / "before");
  const bool sound = Succeeds(StartChild([&] {
    Sitting sitting(plan);
    play(sitting);
  }));
  if (!sound) PrintReplay(plan);
  return sound;
}

Sitting::Sitting(const Plan& plan)
    : oddWorld_(plan.OddWorld), script_(plan.Folder / "script"), game_(OptionsOf(plan)) {
  Do(fmt::format("wait {}", BootAndLoadingTime));
}

void Sitting::Do(const std::string& line) {
  script_ << line << std::endl;
  front_.reset();
  alarm(LongestStep);
  game_.Run(line);
}

const Front& Sitting::Facing() {
  if (!front_) front_ = LookAtFront(game_.At(""));
  return *front_;
}

void Sitting::Check() {
  for (const Node& control : Facing().Controls) {
    if (IsTappable(control) && !Driver::IsBound(control))
      throw DriverError("nothing is bound to " + AddressOf(control));
  }
  if (!GameData::IsGameLoaded()) return;
  const std::string fault = oddWorld_ ? GameData::FindDamage().value_or("") : FindBrokenInvariant();
  if (!fault.empty()) throw DriverError(fault);
  if (!GameLogic::TimeGo && !Facing().Veil) throw DriverError("the clock stands with nothing open");
}

std::string Sitting::WayOut() {
  if (GameData::IsGameLoaded() && !GameLogic::HasBegunResearch()) {
    for (const auto& [veil, choice] : ChoiceOfMethod) {
      if (AddressOf(Facing().Veil) == veil) return fmt::format("tap {}", choice);
    }
  }
  const Node exit = FindExit();
  return exit ? "tap " + AddressOf(exit) : "wait 0.25";
}

Node Sitting::FindExit() {
  for (const std::string_view name : Exits) {
    for (const Node& control : Facing().Controls) {
      if (control.Name() == name && game_.CanTap(control)) return control;
    }
  }
  return {};
}

void Sitting::LeaveAll() {
  for (int steps = 0; Facing().Veil; ++steps) {
    if (steps == MostStepsToLeave) throw DriverError(AddressOf(Facing().Veil) + " cannot be left");
    Do(WayOut());
    Check();
  }
}

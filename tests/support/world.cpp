/*
 * Sets up repeatable games on the global GameData state, so one world stands at a time.
 * StartNewGame resets timers, store, random seed and clock before RestartGame starts the game;
 * FoundWorld builds on it, and AddDisciple adds to the sect. RunSeconds then moves that world
 * forward, while a TipLog collects what the signals report.
 */
#include "support/world.h"

#include <algorithm>
#include <stdexcept>

#include "core/clock.h"
#include "core/random.h"
#include "core/scheduler.h"
#include "core/store.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/founding.h"
#include "sim/game_start.h"
#include "sim/npc_factory.h"
#include "sim/skill_hall.h"
#include "sim/world_clock.h"
#include "state/game_data.h"

using namespace GameData;

void StartNewGame(std::uint64_t seed) {
  Scheduler::Clear();
  Store::Close();
  Random::Seed(seed);
  Clock::Set(*Clock::ParseUtc("2030-01-01 12:00:00"));
  // The game starts on the slot that this key names, so it is written before RestartGame.
  Store::SetString("SaveIndex", "0");
  RestartGame();
}

void RestartGame() {
  Scheduler::Clear();
  if (StartGame() != StartResult::Started) {
    throw std::runtime_error("The game did not start: " + FindSlotDamage(SaveIndex).value_or("no such slot"));
  }
}

void FoundWorld(std::uint64_t seed) {
  StartNewGame(seed);
  GameLogic::FoundSchoolAt(HomeScene);
  Skill::StudyLevel[HomeSkill] = GameDefine::StudySkill_M_FirstLevel;
  GameLogic::CheckStudentStudySkill(Schools::HeadId[PlayerSchool], HomeSkill);
}

int AddDisciple(int level) {
  const int PId = NpcManager::CreateNpc(NpcPrefabType_Student, 0, PlayerSchool);
  for (auto& traits : Npc::Character) traits[PId] = None;
  // Realm 0 leaves here with what CreateNpc gave it.
  if (level == 0) return PId;
  Npc::NewStudent[PId] = 0;
  Npc::Skill[0][PId] = HomeSkill;
  Npc::Level[PId] = Npc::SkillLevel[0][PId] = level;
  // Needs the level and skill set above, and must precede the copy of MaxLife into CurLife.
  Base::SetNpcRealAttribute(PId);
  Npc::CurLife[PId] = Npc::MaxLife[PId];
  GameLogic::UpdatePower();
  return PId;
}

void RunSeconds(float seconds) {
  constexpr float Frame = 0.25f;
  // A rest shorter than a frame is dropped: 0.6 s runs 2 frames, 0.2 s none.
  for (int frames = static_cast<int>(seconds / Frame); frames > 0; --frames) {
    Clock::Advance(Frame);
    Scheduler::Advance(Frame);
    GameLogic::Update(Frame);
  }
}

TipLog::TipLog() {
  Signals::LineShown.Connect(listener_, [this](LineKind, const std::string& text) { lines.push_back(text); });
  Signals::TipOpened.Connect(listener_,
                             [this](TipKind, const std::string& text, TipWindow) { tips.push_back(text); });
  Signals::GainShown.Connect(listener_,
                             [this](GainKind, std::int64_t amount, bool) { gains.push_back(amount); });
}

// An entry counts once however often it holds the text; a text found both in a line and in a tip
// counts twice.
int TipLog::Count(std::string_view text) const {
  const auto contains = [text](const std::string& said) { return said.find(text) != std::string::npos; };
  return static_cast<int>(std::ranges::count_if(lines, contains) + std::ranges::count_if(tips, contains));
}

void TipLog::Clear() {
  lines.clear();
  tips.clear();
  gains.clear();
}

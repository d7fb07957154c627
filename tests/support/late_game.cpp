/*
 * Turns a newly founded world into one of year 601 by writing the tables directly and calling the
 * simulation's own functions in between. The sect and its rivals come first, then the disciples in
 * consecutive rows, then dead monsters as filler. Posts and duties are filled only after the
 * disciples exist, and the history comes last because its lines name them.
 */
#include "support/late_game.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/attributes.h"
#include "sim/founding.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/npc_queries.h"
#include "sim/record.h"
#include "sim/relations.h"
#include "sim/rival_growth.h"
#include "sim/skill_hall.h"
#include "sim/skill_slots.h"
#include "state/game_data.h"
#include "support/stand_in_player.h"
#include "support/world.h"
#include "text/text.h"

using namespace GameData;

namespace {

constexpr int Year = 601;
constexpr int Rows = 1200;
constexpr int ArrayLevel = 9;
constexpr int HighestRealm = 11;
constexpr std::array Policies{0, 1, 2, 3, 5, 7, 9, 11, 12, 13, 15, 19, 20, 21};

// By skill slot.
constexpr struct {
  int skill;
  int level;
} Researched[] = {{HomeSkill, HighestRealm}, {3, 5}, {5, 4}, {7, 3}};

void DevelopSect() {
  Player::Money = Player::AllMoney = 50'000'000;
  Player::Gem = 5000;
  Player::GuideTipIndex = GameDefine::MaxGuideTipNum + 1;
  Player::MaxStudentNum = GameDefine::MaxStudentNum;
  Player::ChouLeftTime = 0;
  Player::GodBookSpace_State = PageSpaceState::Ready;
  Player::GodBookSpace_LeftTime = 0;
  std::fill_n(Player::killKunState.begin(), 6, 1);
  Event::KnockoutState = TournamentState::Over;

  for (const int policy : Policies) Management::StudyFinishState[policy] = 1;
  for (const auto [skill, level] : Researched) Skill::StudyLevel[skill] = level;
  GameLogic::CheckStudentStudySkill(Schools::HeadId[PlayerSchool], HomeSkill);
  std::ranges::fill(WeaponMaker::RecipeState, 1);
  Herb::HerbLevel = 3;
  for (int item = 0; item < std::ssize(GameConfig::Item); ++item) {
    const int type = GameConfig::Item[item].Type;
    // Recipes keep the stock they had. Materials get 300 and the rest 2 to 29, as Range() leaves
    // out its upper end.
    if (type != ItemType::Recipe)
      Player::OurItemsCount[item] = type == ItemType::Material ? 300 : Random::Range(2, 30);
  }
  Schools::ZhenLevel[PlayerSchool] = ArrayLevel;
}

void GrowRivals() {
  const auto& growth = GameDefine::SchoolPowerIncreaseParam;
  const int steps = Year / GameDefine::SchoolPowerIncreaseTime[0];
  for (int rival = 1; rival < Schools::Count(); ++rival) {
    // Sums one step fewer than have passed and leaves the last to SchoolPowerIncrease(). With an
    // interval of 100, 601 / 100 would give 6 steps, of which 5 are summed here. There must be at
    // least one step, or the range would end before it begins.
    Schools::Power[rival] = std::accumulate(growth.begin(), growth.begin() + steps - 1, 0);
  }
  GameLogic::SchoolPowerIncrease();
  for (int school = 0; school < Schools::Count(); ++school) {
    Schools::ZhenLife[school] = GameConfig::Zhen[Schools::ZhenLevel[school]].Life;
  }
  World::GodBook_School = {0, 1, 2, 3, 4, 5, 2, 0, 4};
  Camp::InitSchoolGodBook();
}

void AddVeteran(int level) {
  const int PId = NpcManager::CreateNpc(NpcPrefabType_Student, 0, PlayerSchool);
  Npc::NewStudent[PId] = 0;
  Npc::Level[PId] = level;
  // Grows with the square of the level: 4 at level 1, 100 at level 5, 484 at level 11.
  Npc::Age[PId] += 4 * level * level;
  Npc::Lifespan[PId] += 20 * level;
  NpcManager::SetSkillSlot(PId, NpcManager::MainSkillSlot, HomeSkill, level);
  Npc::Exp[PId] = Npc::SkillProgress[0][PId] = Random::Range(0, GameConfig::Level[level].Condition);
  // Slot 1 needs level 4, slot 2 level 5 and slot 3 level 6. The skill's level is drawn from 1 up
  // to what the sect has researched, never above it.
  for (int slot = 1; slot < std::ssize(Researched) && level > 2 + slot; ++slot) {
    NpcManager::SetSkillSlot(PId, slot, Researched[slot].skill, Random::Range(1, Researched[slot].level + 1));
  }
  const int artefact = Random::Range(0, 27);
  if (GameConfig::Item[artefact].Level <= level) Npc::Fabao[0][PId] = artefact;
  Base::SetNpcRealAttribute(PId);
}

// The monsters of old affairs. None dies before all are made, or its row would be reused.
void FillRows() {
  std::vector<int> monsters;
  while (Npc::Count() < Rows)
    monsters.push_back(NpcManager::CreateNpc(NpcPrefabType_Monster, NpcManager::AnyLevel, None));
  for (const int PId : monsters) NpcManager::NpcDie(PId);
}

std::string RecordLine(RecordType type, int PId) {
  // Serves several lines: 20 to 29 herbs, items 10 to 19 for the forge, or 6,420 to 9,309 from a
  // journey.
  const int amount = Random::Range(20, 30);
  switch (type) {
    case RecordType::MainHall:
      return Text(Msg::PolicyResearched, Text(GameConfig::ManagementStudy[Random::Pick(Policies)].NameId));
    case RecordType::SkillHall:
      return Text(Msg::SkillResearched, Skill::SkillName[Random::Pick(Researched).skill]);
    case RecordType::Forge:
      return Text(Msg::Forged, Msg::GradeSuperb, Text(GameConfig::Item[amount - 10].NameId));
    case RecordType::HerbField:
      return Text(Msg::HerbsHarvested, amount,
                  Text(GameConfig::Item[GameConfig::Herb[Herb::HerbLevel].ProduceId].NameId));
    case RecordType::WorldlyAffairs: return Text(Msg::JinbangTribute, GameDefine::ExorcistGetMoney[0]);
    default:
      return Text(Msg::TravelReturned, Npc::Name[PId], amount * 321, ShowRealmShare(PId, amount * 321));
  }
}

// As in a real game, most lines are the sect's affairs and a few belong to each department.
void Remember(History history, const std::vector<int>& disciples) {
  for (int line = 0; line < history.recordLines; ++line) {
    World::Time[0] = 1 + (Year - 1) * line / history.recordLines;
    const auto type = line % 4 == 0 ? static_cast<RecordType>(line / 4 % 6) : RecordType::SectAffairs;
    GameLogic::Record(type, RecordLine(type, Random::Pick(disciples)));
  }
  for (int affair = 0; affair < history.oldAffairs; ++affair)
    Belief::State[Belief::AppendRow()] = AffairState::Deleted;
}

}  // namespace

void LateGame(std::uint64_t seed, History history) {
  FoundWorld(seed);
  World::Time = {Year, 2};
  DevelopSect();
  GrowRivals();

  const int firstDisciple = Npc::Count();
  std::vector<int> disciples(GameDefine::MaxStudentNum);
  // The ids are worked out before the rows exist, so this relies on CreateNpc() appending: a dead
  // row free for reuse would shift them.
  std::iota(disciples.begin(), disciples.end(), firstDisciple);
  // Levels run down from 11 to 1 and start again, so disciples 0, 11 and 22 are all of level 11.
  for (const int PId : disciples) AddVeteran(HighestRealm - (PId - firstDisciple) % HighestRealm);
  std::fill_n(Npc::Vip.begin() + firstDisciple, GameDefine::MaxVip, 1);
  FillRows();
  StandInPlayer::FillPosts();
  StandInPlayer::FillDuties();
  GameLogic::UpdatePower();

  Remember(history, disciples);
  World::Time[0] = Year;
}

/*
 * Builds a game in mid-play whose tables refer to each other consistently, so that it can be saved
 * and loaded. FillState starts from InitData and adds the people first, because the sects, events
 * and work that follow point at their rows. These steps write to people up to row 13 and refer to
 * ids up to 19, so callers should ask for at least 20 rows.
 */
#include "support/filled_state.h"

#include "core/random.h"
#include "state/game_data.h"

namespace {

using namespace GameData;

constexpr int Boss = 6;
constexpr int LastBossTemplate = 56;

void AddPerson(int school) {
  const int PId = Npc::AppendRow();
  const int level = Random::Range(0, 13);
  Npc::Name[PId] = "弟子" + std::to_string(PId);
  // The scene has the sect's number because AddSects later settles sect n in scene n.
  Npc::School[PId] = Npc::SceneId[PId] = school;
  Npc::PrefabId[PId] = 1;
  Npc::Level[PId] = Npc::SkillLevel[0][PId] = level;
  Npc::Exp[PId] = Random::Range(0, 2'000'000);
  Npc::Allegiance[PId] = Random::Range(0, 101);
  // Seven digits at most, so that these come back from a save as they went in.
  Npc::Talent[PId] = static_cast<float>(Random::Range(1'000'000, 2'500'000)) / 1e6f;
  Npc::Pos_X[PId] = static_cast<float>(Random::Range(-140'000, 160'000)) / 100;
  Npc::Pos_Y[PId] = static_cast<float>(Random::Range(-60'000, 60'000)) / 100;
  for (auto* column : {&Npc::CurLife, &Npc::MaxLife, &Npc::Attack, &Npc::Defence})
    (*column)[PId] = Random::Range(100, 90'000);
  for (auto& piece : Npc::HeadIcon) piece[PId] = Random::Range(100, 170);
  for (int slot = 0; slot < 4; ++slot) {
    // Gives skills 0, 3, 4 and 5, so that none is held twice.
    Npc::Skill[slot][PId] = slot == 0 ? 0 : slot + 2;
    Npc::SkillProgress[slot][PId] = Random::Range(0, 2'000'000);
  }
}

void AddSects() {
  Player::FirstEnter = 1;
  for (int school = 0; school < Schools::Count(); ++school) {
    // People are dealt to the sects in turn, so person n is a member of sect n and can be its
    // master.
    Schools::HeadId[school] = Schools::SceneId[school] = Scene::SchoolId[school] = school;
    Schools::Power[school] = 9000 + school;
    Npc::Position[school] = Position::Master;
  }
  Schools::EnemySchoolId[1] = 2;
  Schools::EnemySchoolId[2] = 1;
}

void AddEvents() {
  // Turns person 6, the first who is not a master, into the boss: another template, and no sect.
  Npc::PrefabId[Boss] = LastBossTemplate;
  Npc::Level[Boss] = 19;
  Npc::School[Boss] = None;
  Event::WorldEventType = WorldEventKind::Boss;
  Event::WorldEventParam01 = Boss;
  Event::KnockoutState = TournamentState::Running;
  Event::KnockoutNpcList_Round1 = {7, 8, 9, 10, 11, 12};
}

void AddSectWork() {
  Player::Journalists = {18};
  Skill::StudyLevel[0] = 4;
  Skill::StudyAffairsId = 0;
  // Has more digits than a list would keep, so a test can tell whether a single float is stored
  // exactly.
  Skill::StudyAffairsLeftTime = 1.0f / 3;
  for (int PId = 12; PId < 14; ++PId) {
    // The link runs both ways: the person holds the buff's row and the buff holds the person.
    const int buff = Npc::Buff[0][PId] = Buff::AppendRow();
    Buff::NpcId[buff] = PId;
    const int affair = Belief::AppendRow();
    Belief::State[affair] = AffairState::Taken;
    Belief::NpcId[affair] = PId;
    Belief::MonsterId[affair] = 19;
    News::AppendRow();
  }
}

}  // namespace

void FillState(int npcRows, int recordLines) {
  InitData();
  for (int PId = 0; PId < npcRows; ++PId) AddPerson(PId % Schools::Count());
  AddSects();
  AddEvents();
  AddSectWork();
  for (int line = 0; line < recordLines; ++line) {
    Player::EventRecord.push_back("【第" + std::to_string(1 + line / 17) +
                                  "年】 林清风下山游历归来，修为提升了" +
                                  std::to_string(Random::Range(1000, 90'000)) + "(12.5%)，此外收获了玄灵石");
    // Text and type are columns of one record and must stay equally long.
    Player::EventRecordType.push_back(static_cast<RecordType>(line % 6));
  }
}

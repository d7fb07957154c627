// The one list of saved fields. It drives the new game, blank rows, saving, loading and the search for
// damage. Each line gives the key, the field, a list's length, the values allowed, and the value at a new
// game or in a blank row (zero or empty when left out). Players' saves hold these keys: never rename one.

#include <fmt/core.h>

#include "design/game_config.h"
#include "design/game_define.h"
#include "state/game_data.h"
#include "state/typed_field.h"
#include "text/text.h"

namespace GameData {
namespace {

using namespace GameDefine;

// Both ends are allowed. The casts also let enum values serve as ends.
constexpr Bounds Between(auto min, auto max) { return {static_cast<double>(min), static_cast<double>(max)}; }
// Reaches as far below zero as above, so UpTo(10'000) allows -10000 to 10000. Debts and the -1 of
// an idle timer therefore pass.
constexpr Bounds UpTo(auto size) { return {-static_cast<double>(size), static_cast<double>(size)}; }
// The last index is one less than the size: a table of six rows allows 0 to 5.
constexpr Bounds IdIn(const auto& table) { return Between(0, std::size(table) - 1); }
constexpr Bounds IdOrNoneIn(const auto& table) { return Between(None, std::size(table) - 1); }

// What indexes a table is held to it exactly. A mere amount has room far beyond anything that play reaches,
// and is bounded only so that no sum or product of the rules overflows.
constexpr Bounds Flag = Between(0, 1);
// Two such amounts add up to at most 2'000'000'000, which still fits a 32-bit int.
constexpr Bounds Amount = UpTo(1'000'000'000);
constexpr Bounds Stones = UpTo(maxMoney);
// Stays below the limit of a signed 64-bit integer, about 9.2e18.
constexpr Bounds Tally = UpTo(1e18);
constexpr Bounds Timer = UpTo(1e8);
// Ten such lives still add up within a 32-bit int.
constexpr Bounds Life = UpTo(200'000'000);
constexpr Bounds Attribute = UpTo(10'000'000);
constexpr Bounds SectPower = UpTo(100'000'000);
constexpr Bounds Small = UpTo(10'000);
// The second 0 is only a placeholder, since the last row of the Npc table stands in for it. In a
// game with 40 people this allows 0 to 39, so the limit follows the game being checked.
constexpr Bounds Person{0, 0, Table::Npc};
constexpr Bounds PersonOrNone{None, 0, Table::Npc};
constexpr Bounds SectOrNone = IdOrNoneIn(GameConfig::School);
constexpr Bounds SkillOrNone = IdOrNoneIn(GameConfig::Skill);
constexpr Bounds IconOrNone = IdOrNoneIn(GameConfig::Icon);

// The defaults of Length: from no entries up to no limit, and empty in a new game.
constexpr Length AnyLength{};
// Min stays 0, so a new game starts with an empty list.
constexpr Length AtMost(std::size_t count) { return {.Max = count}; }
// Exactly one entry per row of the design table. Use it where a list of another length must be
// refused, and PaddedTo where an older, shorter one is to be accepted.
constexpr Length OnePer(const auto& table) { return {.Min = std::size(table), .Max = std::size(table)}; }
// Sets no Max, so only the lower end follows the table.
constexpr Length PaddedTo(const auto& table) { return {.Min = std::size(table), .Padded = true}; }
// Starts with no rows; they come one at a time through ResetRow. All columns of a table must name
// the same one, because rules read them at a common index.
constexpr Length ColumnOf(Table table) { return {.ColumnOf = table}; }

// Keeps the start value out of template deduction, so that T comes from the field alone. A plain
// int constant can then start a float or a wider integer, and a braced list can start an array;
// otherwise the two deductions would clash or fail.
template <typename T>
using Like = std::type_identity_t<T>;

// Turns each line of the list into a Field. The type of the second argument and the Length or
// Bounds after it choose the overload. The fields are made from references to the live variables,
// which exist for the whole run.
class Adder {
 public:
  Adder(std::vector<std::unique_ptr<Field>>& fields, std::string prefix)
      : fields_(fields), prefix_(std::move(prefix)) {}

  // For single values and fixed arrays. Bounds has no default here, so a number cannot be listed
  // without saying what it may hold.
  template <typename T>
  void operator()(const char* key, T& value, Bounds bounds, Like<T> start = {}) const {
    // The prefix and the key together make the saved name: "Npc_" and "Age" give "Npc_Age".
    fields_.push_back(std::make_unique<FixedField<T>>(prefix_ + key, value, bounds, start));
  }

  // A list of lines that only grows, stored in pages.
  void Pages(const char* key, std::vector<std::string>& lines, Length length) const {
    fields_.push_back(std::make_unique<PagedLines>(prefix_ + key, lines, length));
  }

  // Text has no numeric range, so empty bounds are passed on to the overload above.
  void operator()(const char* key, std::string& text, const char* start = "") const {
    (*this)(key, text, Bounds{}, start);
  }

  // The blank serves for each entry that a new game creates as well as for a row added later.
  // Lists of text leave the bounds out.
  template <typename T>
  void operator()(const char* key, std::vector<T>& list, Length length, Bounds bounds = {},
                  Like<T> blank = {}) const {
    fields_.push_back(std::make_unique<ListField<T>>(prefix_ + key, list, length, bounds, blank));
  }

  // Numbered columns: the "{}" of the key becomes 01, 02 and so on.
  template <std::size_t Count>
  void operator()(const char* key, std::array<std::vector<int>, Count>& slots, Length length, Bounds bounds,
                  int blank = 0) const {
    // Slots count from 0 but keys from 1, so slot 0 of "Skill{}Level" under "Npc_" becomes
    // "Npc_Skill01Level". The size of the array therefore decides which keys exist. The key is
    // known only at run time, hence fmt::runtime.
    for (std::size_t slot = 0; slot < Count; ++slot) {
      (*this)(fmt::format(fmt::runtime(key), fmt::format("{:02}", slot + 1)).c_str(), slots[slot], length,
              bounds, blank);
    }
  }

  // For the posts of a department and others like them: each seat holds a PId or None.
  template <std::size_t Count>
  void Seats(const char* key, std::array<int, Count>& seats) const {
    // A default array would hold zeros, and 0 is a valid PId: every seat would start out taken by
    // the first person.
    std::array<int, Count> vacant;
    vacant.fill(None);
    (*this)(key, seats, PersonOrNone, vacant);
  }

 private:
  // Refers to the list under construction, so an Adder must not outlive it.
  std::vector<std::unique_ptr<Field>>& fields_;
  std::string prefix_;
};

// These keys have no prefix, so they must differ from every other bare key, such as those of
// AddWorld, and from every prefixed one.
void AddPlayer(const Adder& add) {
  using namespace Player;
  add("FirstEnter", FirstEnter, Flag);
  add("Name", Name, "第一门派");
  add("Money", Money, Stones, startMoney);
  add("AllMoney", AllMoney, Tally);
  add("EarnMoney", EarnMoney, Tally);
  add("MonthMoney", MonthMoney, Tally);
  add("LastYearMoney", LastYearMoney, Tally);
  add("YearMoney", YearMoney, Tally);
  add("Gem", Gem, UpTo(maxGem), startGem);
  add("AllGem", AllGem, Amount);
  add("AwardLeftTime", AwardLeftTime, Amount, awardTime);
  // With only a key and a variable, the overload for text is chosen, and the field starts empty.
  add("ADAward_Time", ADAward_Time);
  add("ADAward_TimeRecord", ADAward_TimeRecord);
  add("ADAward_Count", ADAward_Count, Amount);
  add("ShareAwardLeft", ShareAwardLeft, Amount, shareAwardTimes);
  // Padded, so goals added to the design table later do not make an older game's list too short.
  add("Goal", Goal, PaddedTo(GameConfig::Goal), Amount);
  add("ChouLeftTime", ChouLeftTime, Amount, ChouTime);
  // One past MaxGuideTipNum is still allowed.
  add("GuideTipIndex", GuideTipIndex, Between(0, MaxGuideTipNum + 1));
  // The line and its type are two columns of one table, so a new record must be added to both.
  add.Pages("EventRecord", EventRecord, ColumnOf(Table::Record));
  add("EventRecordType", EventRecordType, ColumnOf(Table::Record),
      Between(RecordType::SectAffairs, RecordType::WorldlyAffairs));
  add("AllDone", AllDone, Flag);
  add("LeaveGame_Time", LeaveGame_Time);
  add("GetFocusAward", GetFocusAward, Flag);
  add("ViewADCount", ViewADCount, Amount);
  add("Power", Power, Amount);
  add("OurItemsCount", OurItemsCount, PaddedTo(GameConfig::Item), Amount);
  add("TrainParam", TrainParam, Amount, 1);
  add("MortalInfluence", MortalInfluence, Amount, 1);
  // Qualified because GameData::Belief is also the namespace of the outside affairs, and the bare
  // name would be ambiguous.
  add("Belief", Player::Belief, UpTo(maxBelief));
  add("NormalStudent", NormalStudent, Small);
  add("RecruitStudentTime", RecruitStudentTime, Timer);
  add("SelectStudentTime", SelectStudentTime, Timer);
  // None is not allowed in this list: an unfilled place is a shorter list, not an empty entry.
  add("Journalists", Journalists, AtMost(MaxJournalist), Person);
  add("MaxStudentNum", Player::MaxStudentNum, Small, InitMaxStudentNum);
  add("AddMaxStudentNum_State", AddMaxStudentNum_State, Flag);
  add("AddMaxStudentNum_LeftTime", AddMaxStudentNum_LeftTime, Timer);
  add("ZhenUpgrade_LeftTime", ZhenUpgrade_LeftTime, Timer);
  add("CloseStudy_CoolDownLeft", CloseStudy_CoolDownLeft, Amount);
  add("killKunState", killKunState, PaddedTo(KunList), Flag);
  // Begins in the cooldown, and GodBookSpace_LeftTime below begins with its full length. Change
  // the two together.
  add("GodBookSpace_State", GodBookSpace_State, Between(PageSpaceState::Ready, PageSpaceState::CoolingDown),
      PageSpaceState::CoolingDown);
  add("GodBookSpace_LeftTime", GodBookSpace_LeftTime, Amount, GodBookSpace_CoolDown);
  add("GodBookSpace_ClickCount", GodBookSpace_ClickCount, Amount);
  add("GodBookSpace_StudentId", GodBookSpace_StudentId, PersonOrNone, None);
  add("RechargeReward01", RechargeReward01);
  add("RechargeReward02", RechargeReward02);
  // Starts at None rather than 0, so that it differs from a time of zero.
  add("Feisheng_Time", Feisheng_Time, Amount, None);
  add("Max_Power", Max_Power, Amount, -1);
  add("AdViewMark", AdViewMark, Flag);
  add("Chou_Ad_Cooldown", Player::Chou_Ad_Cooldown, Amount);
  add("Chou_Ad_TimeRecord", Chou_Ad_TimeRecord);
  add("Chou_FirstFree_Record", Chou_FirstFree_Record, Amount);
  add("Chou2_Ad_Cooldown", Player::Chou2_Ad_Cooldown, Amount);
  add("Chou2_Ad_TimeRecord", Chou2_Ad_TimeRecord);
  add("Chou2_FirstFree_Record", Chou2_FirstFree_Record, Amount);
  add("KnockoutWinCount", KnockoutWinCount, Amount);
}

void AddHead(const Adder& add) {
  add("Name", Head::Name, "???");
  add("Energy", Head::Energy, Small, Head_MaxEnergy);
}

// Each line is one column, and a person is the same row in all of them. A column added here also
// needs a blank that suits people for whom nothing else is set.
void AddNpc(const Adder& add) {
  using namespace Npc;
  // Shared by every column below, which keeps them the same length.
  constexpr Length Rows = ColumnOf(Table::Npc);
  add("Name", Name, Rows);
  add("Info", Info, Rows);
  add("Sex", Sex, Rows, Flag);
  // Two keys differ only in their first letter: "Npc_prefabId" is the icon, while "Npc_PrefabId"
  // further down is the row in the NpcPrefab table. Mixing them up would load one as the other.
  add("prefabId", IconId, Rows, IconOrNone, None);
  add("State", State, Rows, Between(NpcState_Study, NpcState_Business));
  // The upper end is the size itself, not the last index, so this is wider than IdIn. FindDamage
  // then holds everyone but the great beasts to the realms.
  add("Level", Level, Rows, Between(0, KunList.size()));  // A sea monster's is its step on the ladder.
  add("Exp", Exp, Rows, Amount);
  add("School", School, Rows, SectOrNone, None);
  // Here the bare name would find the column, which hides the enum of the same name; the leading
  // :: reaches the enum.
  add("Department", Npc::Department, Rows, Between(::Department::None, ::Department::HerbField));
  add("Position", Npc::Position, Rows, Between(::Position::Disciple, ::Position::Master));
  // Any item id passes here; that it is an artefact is checked by HoldsOnlyArtefacts.
  add("Fabao{}", Fabao, Rows, IdOrNoneIn(GameConfig::Item), None);
  add("Talent", Talent, Rows, Between(0, 100));
  add("CurLife", CurLife, Rows, Life);
  add("CurMana", CurMana, Rows, Attribute);
  add("MaxLife", MaxLife, Rows, Life);
  add("MaxMana", MaxMana, Rows, Attribute);
  add("Attack", Attack, Rows, Attribute);
  add("Defence", Defence, Rows, Attribute);
  add("Speed", Speed, Rows, Attribute);
  add("Critical", Critical, Rows, Attribute);
  add("Lifespan", Lifespan, Rows, Amount);
  add("Age", Age, Rows, Amount);
  add("Allegiance", Allegiance, Rows, Between(0, StudentMaxAllegiance));
  add("Skill{}", Npc::Skill, Rows, SkillOrNone, None);
  // Only the common limit of all skills. SkillLevelsExist compares each level with the top of its
  // own skill.
  add("Skill{}Level", SkillLevel, Rows, IdIn(GameConfig::Level));
  add("Skill{}Progress", SkillProgress, Rows, Amount);
  add("Death", Death, Rows, Flag);
  add("Character{}", Character, Rows, IdOrNoneIn(GameConfig::NpcCharacter), None);
  // None is not allowed: a person is always somewhere, and a blank row stands at scene 0. The
  // target below may be None, except while walking.
  add("SceneId", SceneId, Rows, IdIn(GameConfig::Scene));
  add("TargetSceneId", TargetSceneId, Rows, IdOrNoneIn(GameConfig::Scene), None);
  add("TeachedTime", TeachedTime, Rows, Timer, -1);
  add("OutsideState", OutsideState, Rows, Between(TravelState::AtHome, TravelState::Returning),
      TravelState::AtHome);
  add("OutsideTime", OutsideTime, Rows, Small);
  add("OutsideLeftTime", OutsideLeftTime, Rows, Small);
  // Its limit is the last row of the Buff table, so a slot cannot point past the buffs of this
  // game.
  add("Buff{}", Npc::Buff, Rows, {None, 0, Table::Buff}, None);
  // Without None, so that every row, even a blank one, names a row of NpcPrefab. KindOf in the
  // search for damage indexes that table on the strength of this.
  add("PrefabId", PrefabId, Rows, IdIn(GameConfig::NpcPrefab));
  add("Vip", Vip, Rows, Flag);
  add("Pos_X", Pos_X, Rows, Small);
  add("Pos_Y", Pos_Y, Rows, Small);
  add("MapShow", MapShow, Rows, Amount);
  add("NewStudent", NewStudent, Rows, Flag);
  add("HeadIcon{}", HeadIcon, Rows, IconOrNone, None);
  add("FightExp", FightExp, Rows, Amount);
}

void AddWorld(const Adder& add) {
  // The lowest time allowed is 1, not 0.
  add("WorldTime", World::Time, Between(1, 100'000'000), worldStartTime);
  // In a new game the first six entries hold sects 0 to 5 and the last three hold no sect.
  add("GodBook_School", World::GodBook_School, SectOrNone, {0, 1, 2, 3, 4, 5, None, None, None});
}

void AddNews(const Adder& add) {
  using namespace News;
  constexpr Length Rows = ColumnOf(Table::News);
  add("Info", Info, Rows);
  add("State", State, Rows, Flag);
  add("EffectType", EffectType, Rows, Amount);
  add("Effect", Effect, Rows, Amount);
  add("CreateTime", CreateTime, Rows);
  add("EffectiveTime", EffectiveTime, Rows, Timer);
}

// Buffs point at people through NpcId, and people point back through their Buff slots. Each side
// is bounded by the row count of the other table.
void AddBuff(const Adder& add) {
  using namespace Buff;
  constexpr Length Rows = ColumnOf(Table::Buff);
  add("LeftTime", LeftTime, Rows, Timer);
  add("BuffCount", BuffCount, Rows, Amount);
  add("PrefabId", PrefabId, Rows, IdIn(GameConfig::Buff));
  add("NpcId", NpcId, Rows, PersonOrNone, None);
  add("Discard", Discard, Rows, Flag);
}

// The start values given here are what a new game gets, even where the declaration has another:
// StudyPolicyLeftTime is declared as 0 but starts at -1.
void AddManagement(const Adder& add) {
  using namespace Management;
  add("HeadId", HeadId, PersonOrNone, None);
  add.Seats("ElderId", ElderId);
  add("StudyPolicyId", StudyPolicyId, IdOrNoneIn(GameConfig::ManagementStudy), None);
  add("StudyPolicyLeftTime", StudyPolicyLeftTime, Timer, -1);
  // New policies may be added to the design table: they are padded into older games as not yet
  // researched.
  add("StudyFinishState", StudyFinishState, PaddedTo(GameConfig::ManagementStudy), Flag);
  add("Record", Record, AnyLength);
}

void AddSkill(const Adder& add) {
  using namespace Skill;
  add("HeadId", HeadId, PersonOrNone, None);
  add.Seats("ElderId", ElderId);
  add("StudyAffairsId", StudyAffairsId, SkillOrNone, None);
  add("StudyAffairsLeftTime", StudyAffairsLeftTime, Timer, -1);
  // Begins at None, unknown, for every skill. The bounds cover the whole Level table;
  // StudyLevelExists then applies the top of each skill and leaves room for one more level while
  // it is under research.
  add("StudyLevel", StudyLevel, OnePer(GameConfig::Skill), IdOrNoneIn(GameConfig::Level), None);
  add("SkillName", SkillName, OnePer(GameConfig::Skill));
  add("ReplaceId", ReplaceId, SkillOrNone, None);
  add("ReplaceToId", ReplaceToId, SkillOrNone, None);
  add("ReplaceLeftTime", ReplaceLeftTime, Timer, -1);
  // The column and its enum share a name, so both are qualified.
  add("LessonState", Skill::LessonState, Between(::LessonState::None, ::LessonState::CoolingDown),
      ::LessonState::None);
  add("LessonLeftTime", LessonLeftTime, Timer);
  add("LessonCoolDown", LessonCoolDown, Timer);
  add("Record", Record, AnyLength);
}

void AddWeaponMaker(const Adder& add) {
  using namespace WeaponMaker;
  add("HeadId", HeadId, PersonOrNone, None);
  add.Seats("ElderId", ElderId);
  add("MakeId", MakeId, IdOrNoneIn(GameConfig::WeaponMaker), None);
  add("LuckyItemCount", LuckyItemCount, Small);
  add("MakeLeftTime", MakeLeftTime, Timer);
  add("MakeCoolDown", MakeCoolDown, Timer);
  add("Lucky", Lucky, Amount);
  // Must match the recipe table exactly, unlike the list of policies, so a change in the number of
  // recipes makes existing lists the wrong length.
  add("RecipeState", RecipeState, OnePer(GameConfig::WeaponMaker), Flag);
  add("MakeExp", MakeExp, Amount);
  add("Record", Record, AnyLength);
}

// The columns of the outside affairs. A blank row is already an open monster hunt, because both
// enums have those values at 0; its MonsterId is still None until it is set.
void AddBelief(const Adder& add) {
  using namespace Belief;
  constexpr Length Rows = ColumnOf(Table::Affair);
  add("Info", Info, Rows);
  add("State", State, Rows, Between(AffairState::Deleted, AffairState::Failed));
  add("Type", Type, Rows, Between(AffairType::MonsterHunt, AffairType::Errand));
  // Doubles as an index into Belief_Award, so it is held to that table.
  add("Level", Level, Rows, IdIn(Belief_Award));
  add("MonsterId", MonsterId, Rows, PersonOrNone, None);
  add("LeftTime", LeftTime, Rows, Timer, -1);
  add("NpcId", NpcId, Rows, PersonOrNone, None);
  add("ValidTime", ValidTime, Rows, Timer);
}

// HerbLeftTime starts with a full growing time, so the first harvest is not due at once. The
// unused timers start at -1.
void AddHerb(const Adder& add) {
  using namespace Herb;
  add("HeadId", HeadId, PersonOrNone, None);
  add.Seats("ElderId", ElderId);
  add("HerbLeftTime", HerbLeftTime, Timer, Herb_PlantNeedTime);
  add("MaterialLevel", MaterialLevel, Amount, -1);
  add("MaterialCount", MaterialCount, Amount);
  add("HerbProduceLefeTime", HerbProduceLefeTime, Timer, -1);
  // Allows every row of the table. That an upgrade under way has a next row to reach is checked by
  // HerbFieldCanRise.
  add("HerbLevel", HerbLevel, IdIn(GameConfig::Herb));
  add("HerbUpgradeState", HerbUpgradeState, Flag);
  add("HerbUpgradeLefeTime", HerbUpgradeLefeTime, Timer, -1);
  add("Record", Record, AnyLength);
}

// One row per sect of the design table, fixed from the start: unlike people, sects are never
// appended.
void AddSchools(const Adder& add) {
  using namespace Schools;
  constexpr Length Rows = OnePer(GameConfig::School);
  add("NameId", NameId, Rows, Between(0, MsgCount - 1));
  add("HeadId", HeadId, Rows, PersonOrNone, None);
  add("Death", Death, Rows, Flag);
  add("State", State, Rows, Between(WarState::None, WarState::Battle));
  add("ForbidGoout", ForbidGoout, Rows, Flag);
  add("Power", Power, Rows, SectPower);
  // None is allowed, though a new game starts each sect at level 0. From None the next level is
  // row 0, so ArrayCanRise still holds.
  add("ZhenLevel", ZhenLevel, Rows, IdOrNoneIn(GameConfig::Zhen));
  add("ZhenLife", ZhenLife, Rows, Amount);
  add("ZhenState", ZhenState, Rows, Between(ArrayState::Normal, ArrayState::UnderSiege));
  add("SceneId", SceneId, Rows, IdOrNoneIn(GameConfig::Scene), None);
  add("Goodness", Goodness, Rows, Amount);
  add("PolicyType", PolicyType, Rows, IdIn(SchoolPolicyType));
  add("Relation{}", Schools::Relation, Rows, Between(MinRelation, RelationLevel_BestFriend));
  add("Help{}", Help, Rows, Flag);
  add("GodBook{}", GodBook, Rows, Between(None, 1));  // The ascension wipes them to -1.
  // The bounds only make it a sect; that the enemy names this sect in return is checked by
  // WarIsMutual.
  add("EnemySchoolId", EnemySchoolId, Rows, SectOrNone, None);
  add("BattleCoolDown", BattleCoolDown, Rows, Amount);
  add("CreateYear", CreateYear, Rows, Amount);
  add("WorldEvent_ArmyPower", WorldEvent_ArmyPower, Rows, Amount);
  add("WorldEvent_ArmyState", WorldEvent_ArmyState, Rows, Amount, -1);
  add("WorldEvent_Gain", WorldEvent_Gain, Rows, Amount);
  add("WorldEvent_ArmyArriveLeftTime", WorldEvent_ArmyArriveLeftTime, Rows, Timer);
}

// State of the dreamland, the world event and the tournament. Their timers start at -1, since none
// of them is running in a new game.
void AddEvent(const Adder& add) {
  using namespace Event;
  add("SchoolDreamland_State", SchoolDreamland_State,
      Between(DreamlandState::Closed, DreamlandState::Running));
  add("SchoolDreamland_LeftTime", SchoolDreamland_LeftTime, Timer, -1);
  add("WorldEventType", WorldEventType, Between(WorldEventKind::None, WorldEventKind::TreasureHunt),
      WorldEventKind::None);
  add("WorldEventSceneId", WorldEventSceneId, IdIn(GameConfig::Scene));
  // Has the bounds of an amount because its meaning depends on WorldEventType.
  // WorldEventHasSubject applies the limit of the table it points into.
  add("WorldEventParam01", WorldEventParam01, Amount);
  add("WorldEventParam02", WorldEventParam02, Amount);
  add("WorldEventLeftTime", WorldEventLeftTime, Timer, -1);
  add("KnockoutState", KnockoutState, Between(TournamentState::NeverHeld, TournamentState::Running),
      TournamentState::NeverHeld);
  add("KnockoutLeftTime", KnockoutLeftTime, Amount, -1);
  // Each round has its own list, capped by its own entry in Knockout_RoundNpcCount. The entries
  // are real PIds: a round not yet drawn is an empty list, not a list of None.
  add("KnockoutNpcList_Round1", KnockoutNpcList_Round1, AtMost(Knockout_RoundNpcCount[0]), Person);
  add("KnockoutNpcList_Round2", KnockoutNpcList_Round2, AtMost(Knockout_RoundNpcCount[1]), Person);
  add("KnockoutNpcList_Round3", KnockoutNpcList_Round3, AtMost(Knockout_RoundNpcCount[2]), Person);
  add("KnockoutNpcList_Final", KnockoutNpcList_Final, AtMost(Knockout_RoundNpcCount[3]), Person);
}

// The reverse of Schools::SceneId, which gives the scene of a sect, while this gives the sect at a
// scene.
void AddScene(const Adder& add) {
  add("SchoolId", Scene::SchoolId, OnePer(GameConfig::Scene), SectOrNone, None);
  add("WorldEvent", Scene::WorldEvent, OnePer(GameConfig::Scene), Flag);
}

void AddRandomShop(const Adder& add) {
  using namespace RandomShop;
  add("State", State, Amount);
  add("LeftTime", LeftTime, Timer);
  add("ItemPrefabId", ItemPrefabId, AnyLength, Amount);
  add("Discount", Discount, AnyLength, Amount);
  add("Sold", Sold, AnyLength, Amount);
}

void AddExorcist(const Adder& add) {
  add.Seats("ExorcistId", Exorcist::ExorcistId);
  add("LeftTime", Exorcist::LeftTime, Timer, ExorcistNeedTime);
}

void AddBusiness(const Adder& add) {
  add.Seats("Businessman", Business::Businessman);
  // A new game starts at Idle, whereas the variable itself is declared as Unset.
  add("State", Business::State, Between(TradeState::Unset, TradeState::Suspended), TradeState::Idle);
  add("LeftTime", Business::LeftTime, Timer, BusinessTime);
}

// The order of the calls is the order of the save and also the order in which FindDamage looks.
// Each Adder lasts for one call only; what remains is the fields it appended.
std::vector<std::unique_ptr<Field>> ListFields() {
  std::vector<std::unique_ptr<Field>> fields;
  AddPlayer({fields, ""});
  AddHead({fields, "Head_"});
  AddNpc({fields, "Npc_"});
  AddWorld({fields, ""});
  AddNews({fields, "News_"});
  AddBuff({fields, "Buff_"});
  AddManagement({fields, "Management_"});
  AddSkill({fields, "Skill_"});
  AddWeaponMaker({fields, "WeaponMaker_"});
  AddBelief({fields, "Belief_"});
  AddHerb({fields, "Herb_"});
  AddSchools({fields, "Schools_"});
  AddEvent({fields, "Event_"});
  AddScene({fields, "Scene_"});
  AddRandomShop({fields, "RandomShop_"});
  AddExorcist({fields, "Exorcist_"});
  AddBusiness({fields, "Business_"});
  return fields;
}

}  // namespace

const std::vector<std::unique_ptr<Field>>& Fields() {
  // Built on the first call and kept, so every caller works on the same Field objects and the same
  // spare values. A second list would have spares of its own.
  static const auto fields = ListFields();
  return fields;
}

}  // namespace GameData

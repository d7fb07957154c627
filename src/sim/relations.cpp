/*
 * Holds the relations between sects and what follows from them. RelationChange writes the value
 * for both directions, shares pages between allies and announces changes that involve the player.
 * GetSchoolsRelaitionType turns a value into a type, which LookOf uses to find its name and bound.
 * The periodic drift in OtherSchoolRelationChange draws moods from the sects' policies and feeds
 * the result back through RelationChange, or through MaybeSendGift where the player is concerned.
 */
#include "sim/relations.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "design/game_config.h"
#include "design/game_define.h"
#include "sim/game_tip.h"
#include "sim/items.h"
#include "sim/npc_queries.h"
#include "sim/policies.h"
#include "sim/sect_power.h"
#include "sim/year_steps.h"
#include "state/game_data.h"
#include "text/text.h"

using namespace GameData;
using GameDefine::RelationLevel_Archenemy;
using GameDefine::RelationLevel_BestFriend;
using GameDefine::RelationLevel_Friend;

namespace {

// Both factors are positive, so chance alters the strength of a mood but never its sign: a
// parameter of 10 gives about 8 to 12, and -10 gives about -12 to -8.
constexpr std::array<float, 2> MoodRange{0.8f, 1.2f};

struct RelationLook {
  Msg Name;
  int Bound;
};

const RelationLook& LookOf(int school1, int school2) {
  static constexpr std::array<RelationLook, 5> Looks{{
      {Msg::RelationArchenemy, RelationLevel_Archenemy},
      {Msg::RelationTense, 0},
      {Msg::RelationCordial, RelationLevel_Friend},
      {Msg::RelationClose, RelationLevel_BestFriend},
      {Msg::RelationAlly, RelationLevel_BestFriend},
  }};
  // The table must list its rows in the order of the Relation values, beginning with
  // Relation_Archenemy, because the type's distance from that value is the index.
  return Looks[Base::GetSchoolsRelaitionType(school1, school2) - Relation_Archenemy];
}

// Tells the player of a change that has carried a relation across one of its marks.
void AnnounceChange(int school1, int school2, int before, int after) {
  const auto news = [=](Msg msg) { return Text(msg, GetSchoolName(school1), GetSchoolName(school2)); };
  // Each test looks at both sides of a mark, so further changes on the same side stay silent.
  if (before <= RelationLevel_Friend && after > RelationLevel_Friend) {
    GameTip::SystemTip(news(Msg::SectsGrewClose));
  } else if (before < RelationLevel_BestFriend && after >= RelationLevel_BestFriend) {
    GameTip::SystemTip(news(Msg::SectsAllied) + (Player::AllDone == 0 ? Text(Msg::PagesShared) : ""));
  } else if (before >= RelationLevel_Archenemy && after < RelationLevel_Archenemy) {
    GameTip::SystemTip(news(Msg::SectsBecameArchenemies));
  }
}

// True when a gift was sent.
bool MaybeSendGift(int school) {
  // Tested before the chance, so a sect that is no more than cordial with the player uses up no
  // random draw.
  if (Schools::Relation[school][PlayerSchool] <= RelationLevel_Friend) return false;
  if (!Random::Happens(GameDefine::OtherSchool_RelationChange_GiftProb)) return false;

  const int dropId =
      GameDefine::WorldEvent_DropId[StepOfYear(GameDefine::WorldEvent_Condition, World::Year())];
  const float worth = static_cast<float>(GameConfig::Drop[dropId].Power);
  Base::GetDropReward(dropId, 1);
  Camp::RelationChange(school, PlayerSchool, static_cast<int>(GameDefine::SchoolGiftScale * worth));
  GameTip::SystemTip(Text(Msg::GiftReceived, GetSchoolName(school)));
  return true;
}

}  // namespace

namespace Camp {

void RelationChange(int school01Id, int school02Id, int change) {
  // The bystanders of a war include the warring sects, and nobody falls out with themselves.
  if (school01Id == school02Id) return;
  const int before = Schools::Relation[school01Id][school02Id];
  // The result is held between MinRelation and RelationLevel_BestFriend. With a ceiling of 200, a
  // gain of 10 on 195 ends at 200.
  const int after = std::clamp(before + change, GameDefine::MinRelation, RelationLevel_BestFriend);
  // Both entries are written because readers index the table in either order.
  Schools::Relation[school01Id][school02Id] = after;
  Schools::Relation[school02Id][school01Id] = after;

  // This runs on every gain that ends at the ceiling, even from the ceiling itself, so allies also
  // share pages that one of them has come to own since.
  if (change > 0 && after == RelationLevel_BestFriend) SchoolShareGodBook(school01Id, school02Id);
  if (school01Id == PlayerSchool || school02Id == PlayerSchool)
    AnnounceChange(school01Id, school02Id, before, after);
}

void SchoolShareGodBook(int school1, int school2) {
  for (int page = 0; page < std::ssize(World::GodBook_School); ++page) {
    // Only ownership counts here, so a page that a sect merely knows is not passed on to its other
    // allies.
    if (World::GodBook_School[page] == school1) Schools::GodBook[page][school2] = 1;
    if (World::GodBook_School[page] == school2) Schools::GodBook[page][school1] = 1;
  }
}

void InitSchoolGodBook() {
  for (int page = 0; page < std::ssize(World::GodBook_School); ++page) {
    const int owner = World::GodBook_School[page];
    // A page without an owner must be skipped, since the owner serves as an index into the
    // relations.
    if (owner == None) continue;
    for (int school = 0; school < Schools::Count(); ++school) {
      if (school == owner || Base::GetSchoolsRelaitionType(owner, school) == Relation_BestFriend) {
        Schools::GodBook[page][school] = 1;
      }
    }
  }
}

}  // namespace Camp

namespace Base {

Relation GetSchoolsRelaitionType(int school1, int school2) {
  // The marks for archenemy and friend belong to the lower type, so a value exactly at
  // RelationLevel_Friend is still Relation_Peace. 0 is Relation_Peace too.
  const int value = Schools::Relation[school1][school2];
  if (value <= RelationLevel_Archenemy) return Relation_Archenemy;
  if (value < 0) return Relation_Bad;
  if (value <= RelationLevel_Friend) return Relation_Peace;
  return value < RelationLevel_BestFriend ? Relation_Friend : Relation_BestFriend;
}

std::string GetSchoolsRelaitionName(int school1, int school2) { return Text(LookOf(school1, school2).Name); }

std::string GetSchoolsRelaitionProgress(int school1, int school2) {
  return fmt::format("{}/{}", Schools::Relation[school1][school2], LookOf(school1, school2).Bound);
}

bool WouldSideWith(int school, int friendSchool, int enemySchool) {
  // A sect that stands at or above the friend mark with both foes sides with neither.
  return Schools::Relation[friendSchool][school] >= RelationLevel_Friend &&
         Schools::Relation[enemySchool][school] < RelationLevel_Friend;
}

float DrawSchoolMood(int schoolId) {
  // Each call draws anew, so two calls for the same sect may differ.
  return Random::In(MoodRange) * static_cast<float>(GetSchoolFriendParam(schoolId));
}

int GetSchoolFriendParam(int schoolId) {
  int sum = 0;
  if (schoolId == PlayerSchool) {
    for (int policy = 0; policy < std::ssize(GameConfig::ManagementStudy); ++policy) {
      if (IsPolicyResearched(policy)) sum += GameConfig::ManagementStudy[policy].FriendParam;
    }
    return sum;
  }
  const std::span policies = GameDefine::SchoolPolicyType[Schools::PolicyType[schoolId]];
  // Rivals research nothing: the year decides how many policies of their fixed list are in force,
  // counted from its start.
  for (const int policy : policies.first(StepsBegun(GameDefine::SchoolPolicyCondition, World::Year()))) {
    sum += GameConfig::ManagementStudy[policy].FriendParam;
  }
  return sum;
}

}  // namespace Base

void GameLogic::OtherSchoolRelationChange() {
  bool giftSent = false;
  for (const int rival : Rivals) {
    // Drawn once for each rival and kept for all its pairings, whereas the other side draws again
    // for each one.
    const float mood = Base::DrawSchoolMood(rival);
    for (int other = 0; other < Schools::Count(); ++other) {
      // A sect weighs its own mood too, and so draws for itself, but it does not drift from itself.
      const float warmth = mood + Base::DrawSchoolMood(other);
      if (other == rival) continue;
      // Only the sign of the sum matters, as the step has a fixed size: moods of -12 and 8 make -4
      // and cost one step. A sum of 0 changes nothing. Coldness reaches the player as well, while
      // warmth reaches only other rivals directly.
      if (warmth < 0) {
        Camp::RelationChange(rival, other, -GameDefine::OtherSchool_RelationChange);
      } else if (warmth > 0 && other != PlayerSchool) {
        Camp::RelationChange(rival, other, GameDefine::OtherSchool_RelationChange);
      } else if (warmth > 0 && !giftSent) {
        // The player has to earn friendship, but a friend may show its goodwill.
        giftSent = MaybeSendGift(rival);
      }
    }
  }
}

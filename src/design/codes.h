#pragma once

// The numbers that the tables, the state and the rules share. Saves hold them, so none may ever change.

namespace GameConfig {

// What a person is doing.
enum NpcState : int {
  NpcState_Study = 0,  // cultivating, and so free for any task
  NpcState_Fight = 1,
  NpcState_SchoolDreamland = 2,
  NpcState_Belief = 3,  // away on an outside affair
  NpcState_Move = 4,
  NpcState_Injury = 5,
  NpcState_Treasure = 6,
  NpcState_Journalist = 7,  // posted as an intelligence agent
  NpcState_Knockout = 8,    // entered in the tournament
  NpcState_CloseStudy = 9,  // inside the page space; the dead are given this state too
  NpcState_Exorcist = 10,   // serving as state preceptor
  NpcState_Business = 11,   // trading herbs
};

// The kind of template that a person is made from.
enum NpcPrefabType : int {
  NpcPrefabType_InitHead = 0,
  NpcPrefabType_SpecificHead = 1,  // reserved: no template has it
  NpcPrefabType_Student = 2,
  NpcPrefabType_ChouStudent = 3,   // won in a draw
  NpcPrefabType_OtherStudent = 4,  // of a rival sect
  NpcPrefabType_Boss = 5,
  NpcPrefabType_KnockoutStudent = 6,  // a rival's tournament entrant
  NpcPrefabType_KunBoss = 7,          // a sea monster
  NpcPrefabType_Monster = 8,          // of an outside affair
  NpcPrefabType_Reward = 9,
};

// The rows of the Buff table.
enum BuffType : int {
  BuffType_Injury = 0,  // severe
  BuffType_MedicineCoolDown = 1,
  BuffType_Delay = 2,  // slackness
  BuffType_Hurt = 3,   // light, and stacks
};

// Ascends with friendliness, so that rules may compare.
enum Relation : int {
  Relation_Archenemy = -1,
  Relation_Bad = 0,
  Relation_Peace = 1,
  Relation_Friend = 2,
  Relation_BestFriend = 3,
};

}  // namespace GameConfig

using GameConfig::BuffType;
using GameConfig::NpcPrefabType;
using GameConfig::NpcState;
using GameConfig::Relation;
using enum GameConfig::BuffType;
using enum GameConfig::NpcPrefabType;
using enum GameConfig::NpcState;
using enum GameConfig::Relation;

// An empty slot, or an id that points at nothing.
inline constexpr int None = -1;

// The player's row among the sects; the rivals follow.
inline constexpr int PlayerSchool = 0;

// The codes below are plain ints with a family name, because they index tables and fill saved columns.

// The places in an attribute vector.
namespace AttributeIndex {
enum : int { Life, Mana, Attack, Defence, Speed, Critical, Count };
}

// The rows of the NpcCharacter table.
namespace Trait {
enum : int {
  Calm,
  Restless,
  Warlike,
  Steadfast,
  Charmer,
  PublicSpirited,
  Mentor,
  MasterSmith,
  MasterHerbalist,
  MasterSpy,
  Diligent,
  Loyal,
  Merchant,
};
}

namespace BuffEffect {
enum : int { ScalesAttack };
}

namespace PortraitLayer {
enum : int { Mouth, Eyebrows, Eyes, Nose, Hair, Clothes, Face, Count };
}

namespace SceneType {
enum : int { SectSite, Wild, Whirlpool };
}

// What a site gives to the sect that is seated there.
namespace SceneEffect {
enum : int { ForgeLuck = 2 };
}

namespace ItemType {
enum : int { Artefact, Pill, Material, Recipe, Treasure };
}

namespace PillKind {
enum : int { MainSkill, Lifespan, Talent, NewTraits, Techniques, Ultimates, Healing };
}

// The items that rules name.
namespace KnownItem {
enum : int { RivalArtefact = 10, ForgeStone = 42 };
}

// In a reward list these stand where an item id would.
namespace RewardId {
enum : int { Gem = -1, Money = -2 };
}

// The pictures that rules name.
namespace KnownIcon {
enum : int { Gem = 0, Money = 1, FirstMonsterFace = 185, LastMonsterFace = 190 };
}

namespace SkillType {
enum : int { Main, Technique, Ultimate };
}

namespace SkillEffect {
enum : int { ScalesDefence };
}

namespace PolicyEffect {
enum : int {
  Forge = 0,
  HerbField = 1,
  Dreamland = 2,
  ForbidGoOut = 4,
  HelpStudy = 5,
  SelfStudy = 6,
  Lesson = 7,
  AffairReward = 8,
  Friendly = 9,
  Hardline = 10,
  RetreatTaps = 11,
  PageSpaceTaps = 12,
  AutoCollect = 13,
};
}

// The policies that rules name, besides GameDefine's PolicyId_ constants.
namespace KnownPolicy {
enum : int { FriendlyThird = 17, RetreatTaps = 19, PageSpaceTaps = 20, AutoCollect = 21 };
}

// The rows of GameDefine::SchoolPolicyType that rules name. A peaceable sect never turns on a friend.
namespace Temperament {
enum : int { Peaceable = 1 };
}

// What an outcome of the item draw pays.
namespace MysteryType {
enum : int { Item = 0, Money = 2 };
}

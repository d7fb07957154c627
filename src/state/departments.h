#pragma once

#include <array>
#include <string>
#include <vector>

#include "design/codes.h"

// The four departments. HeadId and ElderId hold PIds, None for a vacant post. Each Record is saved but
// stays empty: all lines go to Player::EventRecord.

enum class LessonState : int { None = -1, Running, CoolingDown };

// The main hall.
namespace GameData::Management {

inline int HeadId = None;
inline std::array<int, 2> ElderId{None, None};
inline int StudyPolicyId = None;  // under research
inline float StudyPolicyLeftTime = 0;
inline std::vector<int> StudyFinishState;  // by policy: 1 once researched
inline std::vector<std::string> Record;

}  // namespace GameData::Management

// The skill hall.
namespace GameData::Skill {

inline int HeadId = None;
inline std::array<int, 3> ElderId{None, None, None};
inline int StudyAffairsId = None;  // the skill under research
inline float StudyAffairsLeftTime = 0;
inline std::vector<int> StudyLevel;         // by skill: -1 unknown, 0 during its first research
inline std::vector<std::string> SkillName;  // by skill: the player may rename it
inline int ReplaceId = None;                // the skill that is giving way to ReplaceToId
inline int ReplaceToId = None;
inline float ReplaceLeftTime = -1;
inline ::LessonState LessonState = ::LessonState::None;
inline float LessonLeftTime = 0;
inline float LessonCoolDown = 0;
inline std::vector<std::string> Record;

}  // namespace GameData::Skill

// The forge.
namespace GameData::WeaponMaker {

inline int HeadId = None;
inline std::array<int, 3> ElderId{None, None, None};
inline int MakeId = None;       // the recipe being forged
inline int LuckyItemCount = 0;  // luck items put into the next forging
inline float MakeLeftTime = 0;
inline std::vector<int> RecipeState;  // by recipe: 1 once learned
inline std::vector<std::string> Record;

// Saved, but read by no rule.
inline float MakeCoolDown = 0;
inline float Lucky = 0;
inline float MakeExp = 0;

}  // namespace GameData::WeaponMaker

// The herb field.
namespace GameData::Herb {

inline int HeadId = None;
inline std::array<int, 3> ElderId{None, None, None};
inline float HerbLeftTime = 0;  // until the next harvest
inline int MaterialCount = 0;   // herbs put into the pill being brewed
inline int HerbLevel = 0;
inline int HerbUpgradeState = 0;  // 1 while upgrading
inline float HerbUpgradeLefeTime = 0;
inline std::vector<std::string> Record;

// Saved, but read by no rule.
inline int MaterialLevel = -1;
inline float HerbProduceLefeTime = 0;

}  // namespace GameData::Herb

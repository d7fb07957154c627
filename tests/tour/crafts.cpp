/*
 * Gives the tour its stops for the skill hall, the herb hall and the forge. For each stop, Prepare
 * alters the late game before it is saved, Open brings up a window in the game loaded from that
 * save, and Then is a script of taps and waits that runs before the picture. A stop without
 * Prepare shows the late game as it is; one that calls FoundWorld replaces it by a young sect.
 */
#include "sim/skill_research.h"
#include "state/departments.h"
#include "state/npc.h"
#include "state/player.h"
#include "support/world.h"
#include "tour/tour.h"
#include "ui/common/guide_tip.h"
#include "ui/crafts/forge_window.h"
#include "ui/crafts/herb_window.h"
#include "ui/crafts/skill_choice.h"
#include "ui/crafts/skill_hall_window.h"
#include "ui/crafts/skill_window.h"

namespace {

using namespace GameData;

void OpenSkillHall() { Scene::Get<UI_Skill>().OpenWindow(); }
void OpenMainSkill() { Scene::Get<UI_SkillInfo>().OpenWindow2(HomeSkill); }
void OpenHerbHall() { Scene::Get<UI_Herb>().OpenWindow(); }
void OpenForge() { Scene::Get<UI_WeaponMaker>().OpenWindow(); }

// The step is written after FoundWorld, so that it lands in the new game and not in the one being
// replaced.
void YoungSectAt(GuideStep step) {
  FoundWorld();
  Player::GuideTipIndex = static_cast<int>(step);
}

const Tour stops{
    {.Name = "skill-hall", .Prepare = [] { GameLogic::UpgradeSkill(HomeSkill); }, .Open = OpenSkillHall},
    {.Name = "skill-hall-ad",
     .Prepare = [] { GameLogic::UpgradeSkill(HomeSkill); },
     .Open = OpenSkillHall,
     .Then = "tap ui_skill/window/img_back/skill/btn_ad"},
    {.Name = "skill-hall-young",
     .Prepare = [] { YoungSectAt(GuideStep::OpenSkillHall); },
     .Open = OpenSkillHall},
    {.Name = "skill-hall-replacing",
     .Prepare =
         [] {
           // Both skills bear the same ten-character name, so it appears whichever of the two the
           // hall shows.
           Skill::SkillName[3] = Skill::SkillName[4] = "太上九天玄元混沌真经";
           GameLogic::ReplaceSkill(3, 4);
           GameLogic::StartLesson();
         },
     .Open = OpenSkillHall},
    {.Name = "skill-choice",
     .Prepare =
         [] {
           FoundWorld();
           // Has to follow FoundWorld, which sets this level to the first one researched.
           Skill::StudyLevel[HomeSkill] = -1;
         },
     .Open = [] { Scene::Get<UI_SelectSkill>().OpenWindow(SkillType::Main); }},
    {.Name = "skill-choice-replacing",
     .Open = [] { Scene::Get<UI_SelectSkill>().OpenWindow_Replace(SkillType::Technique, 3); }},
    {.Name = "skill-detail",
     .Prepare = [] { YoungSectAt(GuideStep::UpgradeSkill); },
     .Open = OpenMainSkill,
     .Then = "wait 1"},
    {.Name = "skill-rename",
     .Open = OpenMainSkill,
     .Then = "tap ui_skillinfo/window/img_back/btn_changename"},
    {.Name = "skill-of-disciple",
     .Open =
         [] {
           Scene::Get<UI_SkillInfo>().OpenWindow({0, Skill::HeadId});
         }},
    {.Name = "herb", .Open = OpenHerbHall},
    {.Name = "herb-levels",
     .Prepare = [] { Herb::HerbLevel = 2; },
     .Open = OpenHerbHall,
     .Then = "tap ui_herb/window/img_back/herb/btn_upgrade"},
    {.Name = "herb-upgrading",
     .Prepare =
         [] {
           Herb::HerbLevel = 3;  // one below the top, which cannot be upgraded
           // State and time left go together: an upgrade from level 3 to 4 is shown under way,
           // with 150 still to run.
           Herb::HerbUpgradeState = 1;
           Herb::HerbUpgradeLefeTime = 150;
         },
     .Open = OpenHerbHall},
    {.Name = "herb-top", .Prepare = [] { Herb::HerbLevel = 4; }, .Open = OpenHerbHall},
    {.Name = "herb-brewed",
     .Open = OpenHerbHall,
     .Then = "tap ui_herb/window/img_back/product/btn_make\nwait 3"},
    {.Name = "forge", .Open = OpenForge},
    {.Name = "forge-recipes", .Open = OpenForge, .Then = R"(
       tap ui_weaponmaker/window/img_back/make/btn_make
       tap ui_weaponmaker/window/makeList/img_back/recipes/scroll/grid/6
       tap ui_weaponmaker/window/makeList/img_back/lucky/btn_add)"},
};

}  // namespace

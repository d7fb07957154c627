/*
 * Checks the window of a single person: what it shows, where its buttons lead and which actions it
 * allows on whom. Each test starts from a founded world, adds disciples, sets their fields
 * directly and then calls Begin, which enters the game, stops the clock and opens a page. Buttons
 * are tapped through paths relative to the page, and the outcome is read from the screen, from the
 * messages said and from the state arrays. The window reads the state again at intervals, so tests
 * wait a little over a second after changing it directly.
 */
#include "ui/disciples/disciple_window.h"

#include <algorithm>
#include <string>
#include <vector>

#include "screen/screen_test.h"
#include "sim/buffs.h"
#include "sim/item_actions.h"
#include "sim/npc_factory.h"
#include "sim/npc_progress.h"
#include "sim/pills.h"
#include "sim/walking.h"
#include "sim/world_clock.h"
#include "state/game_data.h"
#include "support/invariants.h"
#include "ui/crafts/skill_window.h"
#include "ui/disciples/picker.h"
#include "ui/disciples/post_menu.h"
#include "ui/frame/help_window.h"
#include "ui/items/buff_popup.h"
#include "ui/items/inventory_window.h"
#include "ui/items/item_window.h"
#include "ui/items/trait_popup.h"

namespace {

namespace Npc = GameData::Npc;
namespace Player = GameData::Player;

constexpr int Wilds = 7;
constexpr int Sword = 0;
constexpr int CultivationPill = 27;
constexpr int TraitPill = 38;

// SetUp founds the world but does not enter it, so a test can still add people before Begin.
class DiscipleWindow : public ScreenTest {
 protected:
  void SetUp() override { FoundWorld(); }

  // With the clock stopped, nothing happens but what the test does.
  void Begin(int PId) {
    Enter();
    GameLogic::WorldTimePause();
    Open(PId);
  }

  static void Open(int PId) { Scene::Get<UI_NpcInfo>().OpenWindow2(PId); }
  // Paths start inside the player's own page; a person of another school is shown under img_back2
  // and has to be checked by full path.
  Node At(const std::string& path) { return game->At("ui_npcInfo/window/img_back/" + path); }
  void Tap(const std::string& path) { game->Tap(At(path)); }
  // Compares only the beginning, because the label adds the person's position in brackets after
  // the name.
  bool Shows(int PId) { return At("name").IsShown() && At("name").Text().starts_with(Npc::Name[PId]); }
  // Counts visible children only, since the lists keep unused rows hidden instead of removing
  // them.
  int CountShown(const std::string& path) {
    return std::ranges::count_if(At(path).Children(), &Node::IsShown);
  }

  template <typename Detail>
  void ExpectOpens(const std::string& path) {
    // Closes the detail again, so that it does not cover the button the next call taps.
    Tap(path);
    EXPECT_TRUE(Scene::Get<Detail>().IsOpen()) << path;
    Scene::Get<Detail>().CloseWindow();
  }
};

TEST_F(DiscipleWindow, RowsAndStarsAlwaysMatchThePersonShown) {
  const int veteran = AddDisciple(3), novice = AddDisciple(0);
  // These two values sit on either side of a limit: 1.2 earns two stars and 1.19 only one.
  Npc::Talent[veteran] = 1.2f;
  Npc::Talent[novice] = 1.19f;
  // Just short of the next level; the page must show 99.90% and not round it up to 100.
  Npc::Exp[veteran] = 99'999;
  Npc::Talent[0] = 2.5f;
  Begin(0);
  // Opening the same person twice must not add a second set of stars.
  Open(0);
  EXPECT_EQ(CountShown("Talent/star"), 5);

  Open(veteran);
  EXPECT_EQ(CountShown("Talent/star"), 2);
  EXPECT_EQ(At("progress/level").Text(), "凝神99.90%");
  EXPECT_EQ(At("skill/scroll/grid/#0/level").Text(), "3");
  BuffManager::AddBuff(veteran, BuffType_Hurt);
  game->Wait(1.1f);
  EXPECT_EQ(At("buff/scroll/grid/@0/time").Text(), "0:30");

  // The freed record goes to somebody else before the window looks again.
  BuffManager::RemoveAllBuffs(veteran);
  BuffManager::AddBuff(novice, BuffType_Hurt);
  // Brings the disciple level with the sect's own study of the skill, which is what the tip
  // reports. The page was drawn earlier, so the tip appears only after the wait.
  Npc::SkillLevel[0][veteran] = GameData::Skill::StudyLevel[HomeSkill];
  EXPECT_FALSE(At("skill_level_tip").IsShown());
  game->Wait(1.1f);
  EXPECT_EQ(CountShown("buff/scroll/grid"), 0);
  EXPECT_TRUE(At("skill_level_tip").IsShown());

  Open(novice);
  EXPECT_EQ(CountShown("Talent/star"), 1);
  EXPECT_EQ(CountShown("skill/scroll/grid"), 0);
  // The head of a rival school gets the other page, and the player's own page is hidden.
  Open(GameData::Schools::HeadId[1]);
  Run("shown ui_npcInfo/window/img_back2/school\nhidden ui_npcInfo/window/img_back");
}

// The window is made behind the loading cover, with a row for every slot, so that no opening makes one.
TEST_F(DiscipleWindow, ItsFirstOpeningMakesNoRows) {
  const int veteran = AddDisciple(3);
  BuffManager::AddBuff(veteran, BuffType_Hurt);
  Enter();
  GameLogic::WorldTimePause();
  // Counts the rows of every list, hidden ones included. Taken before and after the first opening,
  // equal numbers mean that existing rows were filled and none created.
  const auto counts = [this] {
    std::vector<std::size_t> rows;
    for (const char* list : {"character", "buff", "skill", "item"})
      rows.push_back(At(std::string(list) + "/scroll/grid").Children().size());
    return rows;
  };
  const std::vector<std::size_t> made = counts();
  Open(veteran);
  // Without rows in use, equal counts would prove nothing.
  EXPECT_GT(CountShown("buff/scroll/grid"), 0);
  EXPECT_GT(CountShown("skill/scroll/grid"), 0);
  EXPECT_EQ(counts(), made);
}

TEST_F(DiscipleWindow, LeadsToEveryDetailAndToTheStore) {
  const int PId = AddDisciple();
  // A trait, a buff and a skill give each list a first row to tap.
  Npc::Character[0][PId] = Trait::Calm;
  BuffManager::AddBuff(PId, BuffType_Hurt);
  std::ranges::fill(Player::OurItemsCount, 0);
  Player::OurItemsCount[CultivationPill] = 1;
  Begin(PId);
  ExpectOpens<UI_CharacterInfo>("character/scroll/grid/@0");
  ExpectOpens<UI_BuffInfo>("buff/scroll/grid/@0");
  ExpectOpens<UI_SkillInfo>("skill/scroll/grid/@0");
  ExpectOpens<UI_GameHelp>("btn_help");
  ExpectOpens<UI_Items>("btns/btn_pill");
  // With no artefact worn and none in store, the empty slot only gives a message.
  Tap("item/scroll/grid/@0");
  EXPECT_TRUE(said.Has(Msg::SectHasNoArtefact));
  Player::OurItemsCount[Sword] = 1;
  ExpectOpens<UI_Items>("btns/btn_artefact");
  ASSERT_TRUE(ItemManager::GiveArtefact(PId, Sword));
  // Now that the sword is worn, the same slot leads to its details.
  ExpectOpens<UI_ItemInfo>("item/scroll/grid/@0");

  Player::GuideTipIndex = 12;
  ASSERT_TRUE(ItemManager::NpcUseItem(PId, CultivationPill));
  Run("shown ui_npcInfo/chiyao");
  // Giving a pill plays its effect but must not move the tutorial on.
  EXPECT_EQ(Player::GuideTipIndex, 12);
}

TEST_F(DiscipleWindow, BrowsesRoundThePickersListAndDropsTheDead) {
  const int a = AddDisciple(3), b = AddDisciple(2), c = AddDisciple(1);
  Begin(a);
  // Without a list from the picker there is nobody to browse to, so the arrows stay hidden.
  EXPECT_FALSE(At("btn_left").IsShown());
  Scene::Get<NpcList>().OpenWindow_All();
  Open(a);
  // Going left from the first person wraps round to the last, and right from there returns to the
  // first.
  Tap("btn_left");
  EXPECT_TRUE(Shows(c));
  Tap("btn_right");
  // After a step towards the dead b and a direct opening of b, the page shows a, and the next step
  // reaches c.
  NpcManager::NpcDie(b);
  Tap("btn_right");
  Open(b);
  EXPECT_TRUE(said.Has(Msg::DiscipleIsDead));
  EXPECT_TRUE(Shows(a));
  Tap("btn_right");
  EXPECT_TRUE(Shows(c));
  // This is the person on view, so the window has to close.
  NpcManager::NpcDie(c);
  Run("hidden ui_npcInfo");
}

TEST_F(DiscipleWindow, GivesTheFirstLessonFreeAndLaterOnesForEnergy) {
  const int novice = AddDisciple(0), taught = AddDisciple(1);
  Npc::NewStudent[novice] = Npc::NewStudent[taught] = 1;
  // With no energy at all, the lessons below can succeed only if the first one is free.
  GameData::Head::Energy = 0;
  Begin(taught);
  Tap("btns/btn_teach");
  game->Wait(3.1f);
  // This disciple already knew a skill at level 1; the lesson adds no second skill and leaves that
  // level alone.
  EXPECT_EQ(Npc::Skill[1][taught], None);
  EXPECT_EQ(Npc::SkillLevel[0][taught], 1);

  Open(novice);
  Tap("btns/btn_teach");
  game->Wait(3.1f);
  // The novice had no skill, so the first lesson brings one at level 0.
  EXPECT_EQ(At("skill/scroll/grid/#0/level").Text(), "0");
  Run("shown ui_npcInfo/gongfa\nshown ui_npcInfo/window/img_back/guide2");

  // One short of the price: 149 is refused, while 150 is accepted and leaves exactly 0.
  GameData::Head::Energy = 149;
  Tap("btns/btn_teach");
  EXPECT_TRUE(said.Has(Msg::NotEnoughEnergy));
  GameData::Head::Energy = 150;
  Tap("btns/btn_teach");
  game->Wait(3.1f);
  EXPECT_EQ(GameData::Head::Energy, 0);
  EXPECT_EQ(At("btns/btn_teach/Text").Text(), Text(Msg::Comprehending));
  EXPECT_TRUE(At("guide3").IsShown());
  Tap("btns/btn_teach");
  EXPECT_TRUE(said.Has(Msg::TaughtRecently));
}

TEST_F(DiscipleWindow, HasRoomForThreeInnerDisciplesAndRenames) {
  const int inner = AddDisciple(), hopeful = AddDisciple();
  // Fills all three places, so the hopeful disciple would be the fourth and is turned away until
  // one is given up.
  for (const int PId : {inner, AddDisciple(), AddDisciple()}) Npc::Vip[PId] = 1;
  Begin(hopeful);
  Tap("btns/btn_tovip");
  EXPECT_TRUE(said.Has(Text(Msg::InnerDiscipleLimit, 3)));
  Open(inner);
  Tap("btns/btn_canceltovip");
  Open(hopeful);
  Tap("btns/btn_tovip");
  EXPECT_EQ(Npc::Vip[hopeful], 1);
  EXPECT_TRUE(At("guide4").IsShown());

  Tap("btn_changename");
  // The braces must appear in the name as typed and not be taken for a placeholder.
  game->Type("{0}青");
  Tap("changename/btn_confirm");
  EXPECT_EQ(At("name").Text(), "{0}青（弟子）");
}

TEST_F(DiscipleWindow, ExpelsNeitherAPostHolderNorARewardDisciple) {
  const int elder = AddDisciple(5), agent = AddDisciple();
  const int reward = NpcManager::CreateNpc(NpcPrefabType_Reward, NpcManager::AnyLevel, PlayerSchool);
  // A post protects the elder from being expelled, while the agent's duty below does not.
  Tasks::Appoint({NpcListType_Elder, static_cast<int>(Department::Forge)}, elder);
  Tasks::PostAgent(agent);
  Begin(elder);
  Tap("btns/btn_fire");
  EXPECT_TRUE(said.Has(Msg::ResignBeforeExpelling));
  Open(reward);
  Tap("btns/btn_fire");
  EXPECT_TRUE(said.Has(Notice::CannotBeExpelled));
  // Checked before the agent's turn, so that neither refusal was followed by an expulsion.
  EXPECT_FALSE(said.Has(Msg::Expelled));

  Open(agent);
  Tap("btns/btn_fire");
  Run("tap tips/open/@0/img_back/btn_confirm\nhidden ui_npcInfo");
  // An expelled disciple is marked dead, like one who died.
  EXPECT_EQ(Npc::Death[agent], 1);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(DiscipleWindow, CallsBackAnybodyButThePageSpacesDisciple) {
  const int agent = AddDisciple(), sent = AddDisciple(), traveller = AddDisciple(), inside = AddDisciple();
  Tasks::PostAgent(agent);
  Tasks::PickForPageSpace(inside);
  Begin(inside);
  // Both are sent away after Begin. With the clock stopped they cannot reach home before their
  // state is read.
  GameLogic::TransferNpc(sent, Wilds);
  GameLogic::TransferNpc(traveller, Wilds);
  Npc::OutsideState[traveller] = TravelState::Out;
  // The disciple in the page space stays put and keeps the button. The agent returns to study at
  // once, while the other two have to walk home first.
  const std::pair<int, NpcState> outcomes[] = {{inside, NpcState_CloseStudy},
                                               {agent, NpcState_Study},
                                               {sent, NpcState_Move},
                                               {traveller, NpcState_Move}};
  for (const auto& [PId, state] : outcomes) {
    Open(PId);
    Tap("btn_callback");
    EXPECT_EQ(Npc::State[PId], state);
    EXPECT_EQ(At("btn_callback").IsShown(), PId == inside);
  }
  EXPECT_EQ(Npc::OutsideState[traveller], TravelState::Returning);
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(DiscipleWindow, OffersTheMasterGiftsButNoneOfADisciplesTreatment) {
  const int master = GameData::Schools::HeadId[PlayerSchool], disciple = AddDisciple();
  Player::OurItemsCount[TraitPill] = 1;
  // Enters without opening any page, because giving the pill below has to open the master's.
  Begin(None);
  // As on a campaign, from which a disciple could be called back.
  for (const int PId : {master, disciple}) GameLogic::TransferNpc(PId, Wilds);
  ASSERT_TRUE(ItemManager::NpcUseItem(master, TraitPill));
  for (const int PId : {master, disciple}) {
    EXPECT_TRUE(Shows(PId));
    EXPECT_TRUE(At("btns/btn_pill").IsShown());
    for (const char* button : {"btns/btn_teach", "btns/btn_tovip", "btns/btn_fire", "btn_callback"}) {
      EXPECT_EQ(At(button).IsShown(), PId == disciple) << button;
    }
    // Sets up the second round of the loop, which checks the disciple; the first round found the
    // master's page already open.
    Open(disciple);
  }
}

// The same person holds two seats here, head of the skill hall and agent, so the menu must know
// from which one it was opened.
TEST_F(DiscipleWindow, ThePopUpOfAnAgentsSeatEndsThatDutyOnly) {
  const int PId = AddDisciple(5);
  Tasks::Appoint({NpcListType_Head, static_cast<int>(Department::SkillHall)}, PId);
  Tasks::PostAgent(PId);
  Begin(None);
  NpcInfoMenu& menu = Scene::Get<NpcInfoMenu>();
  menu.OpenWindow(PId, NpcInfoMenu::Seat::Duty);
  Run("expect ui_npcinfomenu/btn_cancel/Text 召回\ntap ui_npcinfomenu/btn_cancel");
  EXPECT_TRUE(Player::Journalists.empty());
  // Recalling the agent leaves the other post untouched.
  EXPECT_EQ(GameData::Skill::HeadId, PId);

  // During a lesson the head cannot resign: the menu stays open after the tap, as the use of its
  // view button shows. Once the lesson state is cleared, the same tap succeeds.
  GameData::Skill::LessonState = LessonState::Running;
  menu.OpenWindow(PId);
  Run("expect ui_npcinfomenu/btn_cancel/Text 卸任\ntap ui_npcinfomenu/btn_cancel");
  Run("tap ui_npcinfomenu/btn_view\nhidden ui_npcinfomenu\ntap ui_npcInfo/window/btn_close");
  GameData::Skill::LessonState = LessonState::None;
  menu.OpenWindow(PId);
  Run("tap ui_npcinfomenu/btn_cancel\nhidden ui_npcinfomenu");
  EXPECT_EQ(GameData::Skill::HeadId, None);
}

TEST_F(DiscipleWindow, NoneOpensBeforeTheFounding) {
  // Replaces the world founded in SetUp with one that has no sect yet, in which neither the page
  // nor the picker may open.
  StartNewGame();
  Begin(0);
  Scene::Get<NpcList>().OpenWindow_All();
  Run("hidden ui_npcInfo\nhidden npclist");
  EXPECT_EQ(Player::GuideTipIndex, 0);
}

}  // namespace

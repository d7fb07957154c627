// Finding disciples, bringing them on and keeping them alive.

#include "design/game_config.h"
#include "design/game_define.h"
#include "playthrough/chores.h"
#include "playthrough/roster.h"
#include "playthrough/shopping.h"
#include "sim/buffs.h"
#include "sim/mentoring.h"
#include "sim/npc_queries.h"
#include "sim/skill_slots.h"

using namespace GameData;

namespace {

const std::string Sheet = "ui_npcInfo/window/img_back/";

// Goes by way of the list: the portrait on a row opens the disciple's sheet, whereas a tap on the
// row itself is how Pick chooses someone.
void OpenDisciple(Hands& hands, int PId) {
  hands.TapBar("btn_apprentice");
  hands.TapPortrait(PId);
}

// The sheet's button opens the store, and a double tap on the item's row hands it over. Nothing is
// checked here, so each caller follows with an Expect of its own.
void Give(Hands& hands, int PId, const std::string& button, int item) {
  OpenDisciple(hands, PId);
  hands.Tap(Sheet + button);
  hands.DoubleTap(Row("ui_items/window/img_back/scroll/grid", item));
}

// Both teaching chores end here. Only the front pupil is weighed: if there is none, or WhyNotTeach
// objects to that one, nothing is tapped and the answer is false.
bool TeachFirstOf(Hands& hands, const std::vector<int>& pupils) {
  if (pupils.empty() || Mentoring::WhyNotTeach(pupils.front())) return false;
  const int PId = pupils.front();
  OpenDisciple(hands, PId);
  hands.Tap(Sheet + "btns/btn_teach");
  Expect(hands.Sees("ani"), "a lesson to begin");
  hands.WaitForAction();
  // Read after WaitForAction, once the lesson's animation has gone.
  Expect(Npc::NewStudent[PId] == 0, "a disciple who has been taught");
  return true;
}

// The artefact in store that is worth the most among those that the disciple can wield, or None.
int BestArtefactFor(int PId) {
  int best = None;
  for (int id = 0; id < std::ssize(GameConfig::Item); ++id) {
    const auto& item = GameConfig::Item[id];
    if (item.Type != ItemType::Artefact || Stock(id) == 0 || item.Level > Npc::Level[PId]) continue;
    // A later item must be worth strictly more, so among equals the lowest id wins: values of 30,
    // 50 and 50 leave the second.
    if (best == None || item.Value > GameConfig::Item[best].Value) best = id;
  }
  return best;
}

// Nothing in hand counts as 0, so Equip can weigh bare hands and an artefact by the same rule.
int WorthOf(int artefact) { return artefact == None ? 0 : GameConfig::Item[artefact].Value; }

}  // namespace

bool Recruit(Hands& hands) {
  if (Mentoring::WhyNotRecruit()) return false;
  hands.TapBar("btn_apprentice");
  hands.Tap("npclist/img_back/student/btn_select");
  hands.WaitForAction();
  Expect(hands.Sees("ui_npcInfo"), "the recruit's window");
  return true;
}

bool GiveFirstLesson(Hands& hands) {
  return TeachFirstOf(hands, DisciplesWho([](int PId) { return Npc::NewStudent[PId] == 1; }));
}

// A lesson is worth a share of the pupil's realm, so it goes to the most advanced who has room for it.
bool Teach(Hands& hands) {
  if (Head::Energy < GameDefine::Head_TeachCost) return false;
  std::vector<int> pupils = SpareFor({NpcListType_Study});
  // Room for a lesson ends past three quarters of what the level asks: at a Condition of 1000, a
  // pupil with 750 stays and one with 751 is dropped.
  std::erase_if(pupils, [](int PId) {
    return Mentoring::WhyNotTeach(PId) || !NpcManager::CanSkillGrow(PId, NpcManager::MainSkillSlot) ||
           Npc::Exp[PId] > GameConfig::Level[Npc::Level[PId]].Condition * 3 / 4;
  });
  return TeachFirstOf(hands, pupils);
}

bool ChooseInnerDisciple(Hands& hands) {
  if (std::ssize(GetVipStudent()) >= GameDefine::MaxVip) return false;
  const auto chosen =
      DisciplesWho([](int PId) { return !Npc::Vip[PId] && !Mentoring::WhyNotMakeInner(PId); });
  if (chosen.empty()) return false;
  OpenDisciple(hands, chosen.front());
  hands.Tap(Sheet + "btns/btn_tovip");
  Expect(Npc::Vip[chosen.front()], "an inner disciple");
  return true;
}

bool ProlongLife(Hands& hands) {
  constexpr int FewYears = 8;
  const auto old = DisciplesWho([](int PId) {
    // Eight years left qualify and nine do not. A disciple still under the medicine cooldown is
    // passed over, however old.
    return Npc::Lifespan[PId] <= FewYears && !BuffManager::IsNpcHaveBuff(PId, BuffType_MedicineCoolDown);
  });
  if (old.empty()) return false;
  // Asks for just what is missing: 1 with an empty store, 0 with one pill there. If Buy returns
  // true the chore ends, and the pill is left to a later call, which starts again from the state.
  if (Buy(hands, Goods::LifespanPill, 1 - Stock(Goods::LifespanPill))) return true;
  const int PId = old.front();
  const int yearsLeft = Npc::Lifespan[PId];
  Give(hands, PId, "btns/btn_pill", Goods::LifespanPill);
  Expect(Npc::Lifespan[PId] > yearsLeft, "a longer life");
  return true;
}

bool Equip(Hands& hands) {
  for (const int PId : Disciples()) {
    const int artefact = BestArtefactFor(PId);
    // A change must more than double the worth: against a worn artefact of 40, one of 80 is
    // refused and one of 81 is handed over. Bare hands take anything worth more than 0.
    if (WorthOf(artefact) <= 2 * WorthOf(Npc::Fabao[0][PId])) continue;
    Give(hands, PId, "btns/btn_artefact", artefact);
    Expect(Npc::Fabao[0][PId] == artefact, "the artefact to change hands");
    return true;
  }
  return false;
}

bool UseSpiritPool(Hands& hands) {
  if (Player::CloseStudy_CoolDownLeft > 0) return false;
  const auto fit = FitFor({NpcListType_CloseStudy});
  if (fit.empty()) return false;
  hands.Tap("mainUI/btn_closestudy");
  hands.Pick(fit.front());
  hands.Hold("ui_closestudy/window/img_back/btn_study", [&] { return !hands.Sees("ui_closestudy"); });
  return true;
}

bool Rename(Hands& hands) {
  constexpr std::string_view Name = "青崖子";
  // There must be at least one disciple, as front() is taken without a look. The chore has no path
  // that returns false, so it is for the caller to decide when it is due.
  const int PId = Disciples().front();
  OpenDisciple(hands, PId);
  hands.Tap(Sheet + "btn_changename");
  hands.Type(Sheet + "changename/InputField", Name);
  hands.Tap(Sheet + "changename/btn_confirm");
  Expect(Npc::Name[PId] == Name, "the new name");
  return true;
}

bool Expel(Hands& hands) {
  const auto novices =
      DisciplesWho([](int PId) { return Npc::Level[PId] == 0 && !Mentoring::WhyNotExpel(PId); });
  if (novices.empty()) return false;
  OpenDisciple(hands, novices.front());
  hands.Tap(Sheet + "btns/btn_fire");
  // The button raises a question, which must be answered at once: any further Tap would find it in
  // the way and end the playthrough.
  hands.Agree();
  Expect(!Tasks::IsOurDisciple(novices.front()), "the disciple to leave");
  return true;
}

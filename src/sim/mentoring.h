#pragma once

#include <vector>

#include "core/signal.h"
#include "sim/game_tip.h"

namespace Signals {
inline Signal<> InnerDisciplesChanged;
}  // namespace Signals

// What the sect master does for, and to, one disciple. An action that has a WhyNot expects it to have passed.
namespace Mentoring {

using GameTip::Refusal;

Refusal WhyNotRecruit();
std::vector<int> Recruit();  // Never empty.

// A new disciple is given the sect's main skill. Any other gets a lesson, which the world tick brings to
// fruit.
Refusal WhyNotTeach(int PId);
void Teach(int PId);

Refusal WhyNotMakeInner(int PId);
void SetInner(int PId, bool inner);

Refusal WhyNotExpel(int PId);
void Expel(int PId);

// Whether the disciple is on a duty, or at a place, that the master can call it back from.
bool OffersCallBack(int PId);
// Does so, or refuses, and says which.
void CallBack(int PId);

// Whether the disciple has learned all that the sect knows of its main skill, and the sect could know more.
bool AwaitsResearch(int PId);

}  // namespace Mentoring

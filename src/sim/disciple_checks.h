#pragma once

namespace GameLogic {

// Tick step: teaching, travel and desertion of each disciple; then one may set out.
void CheckStudent();

// Tick step: the sect master regains energy.
void CheckHead();

}  // namespace GameLogic

#pragma once

namespace GameLogic {

// What one tap counts for at the spirit pool or the page space, given the policy that speeds it up.
int GetClickStep(int policyId);

// Pays a completed retreat and lets the pool rest. Somebody who is no longer fit for it gains nothing, and
// the pool stays ready.
void FinishCloseStudy(int PId);

}  // namespace GameLogic

#pragma once

// What the player does about policies in the main hall. A refusal is told in a message line, changes nothing
// and returns false.
namespace GameLogic {

// Pays for the policy and starts its research.
bool StudyPolicy(int policyId);

// Ends the running research, if there is one, and pays its cost back.
void CancelPolicyStudy();

// Takes a researched policy out of force, without a refund.
bool CancelPolicy(int policyId);

}  // namespace GameLogic

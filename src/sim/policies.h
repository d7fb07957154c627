#pragma once

#include <string>

namespace Base {

bool IsPolicyResearched(int policyId);

// Whether the policy needs no other, or one of those that it needs is researched.
bool IsFrontPolicyUnlock(int policyId);

// The policies that open this one, as alternatives; empty when it needs none.
std::string GetFrontPolicyName(int policyId);

// The summed effect of the researched policies of one effect type.
float GetPolicyEffectByType(int policyType);

}  // namespace Base

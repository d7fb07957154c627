/*
 * Drives the start, the cancelling and the revoking of sect policies. Each test founds a new
 * world, writes the research globals directly, calls one of the three actions, and then checks the
 * globals together with the tips that a TipLog caught.
 */
#include "sim/policy_research.h"

#include <gtest/gtest.h>

#include "state/game_data.h"
#include "support/world.h"

namespace {

using namespace GameData;
using namespace GameLogic;

void Enact(const std::vector<int>& policies) {
  for (const int policy : policies) Management::StudyFinishState[policy] = 1;
}

TEST(PolicyResearch, NamesTheFirstObstacleAndTakesNothing) {
  // The rows follow the order of the checks. The first breaks two rules at once, since policy 3 is
  // running and 0 is already in force, and only the running research is named.
  const struct {
    int running;
    std::vector<int> inForce;
    int wanted;
    const char* refusal;
  } cases[] = {
      {3, {0}, 0, "有正在研究的事务"},
      {None, {0}, 0, "已经研究完成了"},
      {None, {5, 7}, 8, "已经研究了互助互爱·一，所以不能研究独善其身·二"},
      {None, {}, 11, "需要先研究互助互爱·三或独善其身·三"},
      {None, {}, 21, "需要先研究加速开辟"},
      {None, {20}, 21, "仙石不足"},
  };
  for (const auto& c : cases) {
    FoundWorld();
    // Only the last row, whose prerequisite 20 is in force, gets as far as the price, and this sum
    // does not cover it.
    Player::Money = 299'999;
    Management::StudyPolicyId = c.running;
    Enact(c.inForce);
    const TipLog said;
    EXPECT_FALSE(StudyPolicy(c.wanted));
    EXPECT_EQ(said.lines, std::vector<std::string>{c.refusal});
    EXPECT_EQ(Management::StudyPolicyId, c.running);
    EXPECT_EQ(Player::Money, 299'999);
  }
}

TEST(PolicyResearch, AFreePolicyStartsOnEitherPrerequisiteAndIsCancelledWithoutARefund) {
  FoundWorld();
  Player::Money = 0;
  // Policy 11 asks for 10 or its counterpart on the other branch, so this one alone must be
  // enough.
  Enact({10});
  const TipLog said;
  ASSERT_TRUE(StudyPolicy(11));
  EXPECT_EQ(Management::StudyPolicyLeftTime, 2400);
  CancelPolicyStudy();
  // The second call finds nothing under study and must stay silent, which is why the log holds one
  // line.
  CancelPolicyStudy();
  EXPECT_EQ(said.lines, std::vector<std::string>{"取消研究了"});
  EXPECT_EQ(Management::StudyPolicyId, None);
}

TEST(PolicyResearch, OnlyARevocableSuccessorHoldsAPolicyInForce) {
  FoundWorld();
  // Here 9 builds on 7, and 11 stands at the end of the chain. Policy 11 cannot be revoked, so it
  // must not hold 9 in place either, or the whole chain would be locked.
  Enact({5, 7, 9, 11});
  const TipLog said;
  EXPECT_FALSE(CancelPolicy(11));
  EXPECT_TRUE(said.lines.empty());
  EXPECT_FALSE(CancelPolicy(7));
  EXPECT_TRUE(said.Has(Msg::RevokeDependentsFirst));
  // Successors go first: 7 was refused while 9 stood and is accepted once 9 is gone.
  for (const int policy : {9, 7, 5}) {
    EXPECT_TRUE(CancelPolicy(policy));
    EXPECT_EQ(Management::StudyFinishState[policy], 0);
  }
  EXPECT_EQ(Management::StudyFinishState[11], 1);
}

}  // namespace

#include "ui/offers/recharge_reward_window.h"

UI_RechargeReward::UI_RechargeReward() : Window("ui_rechargereward") {}

void UI_RechargeReward::OpenWindow() { thisUI.Show(); }

#pragma once

#include "playthrough/hands.h"

// A chore starts at the sect view, just after a tick. It looks whether there is anything to do, does it and
// returns true, or else touches nothing. It may leave its windows open.
//
// Chores remember nothing: all that they go by is the state, so a restart or a surprise never confuses them.
using Chore = bool(Hands& hands);

// disciples.cpp
Chore Recruit, GiveFirstLesson, Teach, ChooseInnerDisciple, ProlongLife, Equip, UseSpiritPool, Rename, Expel;

// halls.cpp
Chore ResearchSkill, ReplaceTechnique, HoldLesson, ResearchPolicy, BuildHouse, TendArray, FillPost;

// errands.cpp
Chore Collect, TakeAffair, FillDuty, RelieveOfDuty, Trade, EnterTournament, EnterDreamland;

// stores.cpp
Chore UpgradeHerbField, Brew, Forge, OpenTreasure, Dismantle, RaiseTalents, HandOutPills, Heal;

// offers.cpp
Chore TakeFreeGifts, TakeRewardDisciple, WatchAwardAd, DrawForAd, DrawForGems;

// expeditions.cpp
Chore SendToWorldEvent, FightAtWorldEvent, SendToSea, FightAtSea, RecallParty;

// rivals.cpp
Chore March, Attack, Court;

// pages.cpp
Chore OpenPageSpace, Ascend;

// sightseeing.cpp
Chore LookAround;

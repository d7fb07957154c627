#pragma once

// A restless player for worlds with no screen. It does what the windows would do, pays what they would
// charge, and now and then does something rash: dismisses, deposes, recalls or attacks at a bad moment.
namespace StandInPlayer {

// Whatever it feels like doing between two ticks.
void Act();

// What it does when it is being sensible, for tests that set a scene.

// Puts idle disciples of a high enough realm into all vacant posts.
void FillPosts();

// Sends idle disciples out as agents, preceptors and traders, while there is room.
void FillDuties();

}  // namespace StandInPlayer

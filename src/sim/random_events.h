#pragma once

// The small happy accidents of life at home.
namespace RandomEvent {

// Each tick: gives each of the three its chance.
void CheckRandomEvent();

// A senior helps a junior with the main skill.
void HelpStudyHappen();

// A disciple breaks through alone.
void SelpStudyHappen();

// A disciple finds gems on a stroll.
void Freestyle();

}  // namespace RandomEvent

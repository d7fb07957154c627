#pragma once

namespace GameLogic {

// Settles a travel as the disciple arrives home: its progress and what it met with, or its defection.
void StudentOutsideBackToSchool(int PId);

}  // namespace GameLogic

#pragma once

namespace NpcManager {

// The only way in which allegiance changes. Tells the player of it, and makes the discontented lazy.
void AddStudentAllegiance(int PId, int add);

}  // namespace NpcManager

#pragma once

#include <string>

#include "design/codes.h"

namespace Camp {

// The only way in which a relation changes. It moves both ways at once, and allies share their pages.
void RelationChange(int school01Id, int school02Id, int change);

// Each of the two comes to know the pages that the other owns.
void SchoolShareGodBook(int school1, int school2);

// Makes every owned page known to its owner and the owner's allies. What was once read is never forgotten.
void InitSchoolGodBook();

}  // namespace Camp

namespace Base {

Relation GetSchoolsRelaitionType(int school1, int school2);
std::string GetSchoolsRelaitionName(int school1, int school2);
// The value over the bound of its type, as "120/200".
std::string GetSchoolsRelaitionProgress(int school1, int school2);

// Whether the sect is close to the first of two foes and not to the second.
bool WouldSideWith(int school, int friendSchool, int enemySchool);

// How much the sect's policies endear it to others; negative when they offend.
int GetSchoolFriendParam(int schoolId);

// The same as it comes across on one occasion: a little more or a little less.
float DrawSchoolMood(int schoolId);

}  // namespace Base

namespace GameLogic {

// The ten-yearly drift of all relations, which may bring the player a friend's gift.
void OtherSchoolRelationChange();

}  // namespace GameLogic

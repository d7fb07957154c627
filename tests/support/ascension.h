#pragma once

#include <vector>

// Gives the player's sect its first so many pages, and takes all others from it.
void GivePages(int count);

// Gives the sect all nine pages and so many new disciples of the highest realm. Returns them.
std::vector<int> PrepareAscension(int disciples = 49);

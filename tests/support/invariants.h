#pragma once

#include <string>

// The first thing that no founded world may show between two ticks, as a sentence; empty when all is well.
std::string FindBrokenInvariant();

// The same without the save format's check of every cell, which is by far the slowest.
std::string FindBrokenRule();

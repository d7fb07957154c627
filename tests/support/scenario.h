#pragma once

#include <string>

// The driver script tests/scenarios/<name>.play. Throws when it cannot be read.
std::string ReadScenario(const std::string& name);

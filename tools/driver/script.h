#pragma once

#include <string>

// The script commands, one a line, for --help.
std::string DescribeCommands();

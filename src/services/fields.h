#pragma once

#include <map>
#include <string>

// Named texts that go to a service: a form, an event's parameters, an ad's user data.
using Fields = std::map<std::string, std::string>;

#pragma once

#include <string>
#include <vector>

namespace Orvane {

// The languages the environment asks for, most preferred first, in the order
// gettext reads them: LANGUAGE (a colon-separated list), then the first set of
// LC_ALL, LC_MESSAGES and LANG. "C" and "POSIX" ask for none.
std::vector<std::string> EnvironmentLanguages();

}  // namespace Orvane

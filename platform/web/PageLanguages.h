#pragma once

#include <string>
#include <vector>

namespace Orvane {

// The browser's preferred languages (navigator.languages, most preferred
// first: "fr-FR", "fr", "en"); navigator.language alone where the list is missing.
std::vector<std::string> PageLanguages();

}  // namespace Orvane

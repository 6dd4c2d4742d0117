#pragma once

#include <string_view>

namespace Orvane {

// Whether the page's address carries the query parameter ("?bench").
bool PageHasParameter(std::string_view name);

}  // namespace Orvane

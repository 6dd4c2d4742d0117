#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Whether the page's address carries the query parameter ("?bench").
bool PageHasParameter(std::string_view name);
// Its value ("?dialog=SettingDialog" gives "SettingDialog"); empty when absent.
std::string PageParameter(std::string_view name);

}  // namespace Orvane

#pragma once

#include <functional>
#include <string_view>

namespace Orvane {

// Plain debug lines: no levels, no files. Tests may redirect the sink to capture lines.
void Log(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Replaces where lines go (stderr by default); returns the previous sink.
LogSink SetLogSink(LogSink sink);

}  // namespace Orvane

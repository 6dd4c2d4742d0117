/*
 * Passes each line to one replaceable sink, created on first use so that logging also works during
 * static initialisation; an empty sink drops the lines.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace Orvane {
namespace {

LogSink& CurrentSink() {
    static LogSink sink = [](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    };
    return sink;
}

}  // namespace

void Log(std::string_view line) {
    if (CurrentSink()) CurrentSink()(line);
}

LogSink SetLogSink(LogSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace Orvane

// Linked into every fuzz program: loaders log every bad input, and millions
// of lines would only slow the run.
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Orvane::SetLogSink([](std::string_view) {});
    return 0;
}

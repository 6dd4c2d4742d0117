// Command lines, one argument a line: the desktop options, then the launch
// options of what they leave; a headless canvas that parses stays bounded.
#include "fuzz/FuzzInput.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/LaunchOptions.h"

#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> lines = Fuzz::Lines(Fuzz::Text(data, size));
    std::vector<const char*> args;
    for (const std::string& line : lines) args.push_back(line.c_str());
    const Result<DesktopOptions> desktop = DesktopOptions::Parse(args);
    if (!desktop) return 0;
    const Result<LaunchOptions> launch = LaunchOptions::Parse(desktop->otherArguments);
    // --help and --version end the parse where they stand: the program prints and
    // exits without a canvas, so what came before them is never checked or used.
    if (!launch || launch->help || launch->version) return 0;
    const double pixels = static_cast<double>(launch->headlessSize.x * launch->pixelRatio) *
                          static_cast<double>(launch->headlessSize.y * launch->pixelRatio);
    if (!(pixels <= static_cast<double>(LaunchOptions::MAX_DEVICE_PIXELS) * 1.01)) std::abort();
    return 0;
}

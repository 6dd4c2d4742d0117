// The remote configuration, as the server (or a stored copy) sends it: any text
// is a record or a named error, and a record that parses is written back and
// parses again to the same record. The packaged settings take any text too.
#include "fuzz/FuzzInput.h"
#include "shell/ConfigSettings.h"
#include "shell/GameConfig.h"

#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const GameConfig base;
    const Result<GameConfig> read = GameConfig::Parse(text, base);
    if (read) {
        const Result<GameConfig> again = GameConfig::Parse(read->ToJson(), base);
        if (!again || !(*again == *read)) std::abort();
    }
    ConfigSettings::Parse(text);
    return 0;
}

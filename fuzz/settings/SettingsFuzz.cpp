// The packaged settings files (cipher, configuration, store page), as a
// damaged or hand-edited package may hold them: any text is a setting or a
// named error, or falls back to the built-in values.
#include "fuzz/FuzzInput.h"
#include "platform/services/CipherSettings.h"
#include "shell/ConfigSettings.h"
#include "shell/StoreSettings.h"

#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    CipherSettings::Parse(text, "fuzz");
    const ConfigSettings config = ConfigSettings::Parse(text);
    // A packaged configuration is held to the bounds of a received one.
    if (config.config.rewardedVideoAmount < GameConfig::MIN_AMOUNT ||
        config.config.rewardedVideoAmount > GameConfig::MAX_AMOUNT ||
        config.config.rewardedVideoPeriod < GameConfig::MIN_PERIOD ||
        config.config.rewardedVideoPeriod > GameConfig::MAX_PERIOD)
        std::abort();
    StoreSettings::Parse(text);
    return 0;
}

/*
 * Loads the pen recordings on the first call, keeps them for later calls and returns copies of
 * every stride-th digit from index 0; stride must be above zero or the loop never advances.
 */
#include "RealDigits.h"

#include <gtest/gtest.h>

#include <string>

namespace Orvane {

std::vector<UnipenReader::Digit> RealDigits(size_t stride) {
    static const std::vector<UnipenReader::Digit> all = [] {
        std::string error;
        auto digits = UnipenReader::Load(ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen", error);
        EXPECT_TRUE(digits) << error;
        return digits ? std::move(*digits) : std::vector<UnipenReader::Digit>{};
    }();
    std::vector<UnipenReader::Digit> picked;
    for (size_t i = 0; i < all.size(); i += stride) picked.push_back(all[i]);
    return picked;
}

}  // namespace Orvane

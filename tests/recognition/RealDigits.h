#pragma once

#include "recognition/offline/UnipenReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace Orvane {

// The shared handwriting recordings, in the folder chosen at configure time
// (ORVANE_SHARED_DATA_DIR; README.md says where they come from).
inline constexpr const char* REAL_DIGITS_FILE = ORVANE_SHARED_DATA_DIR "/pendigits-train.unipen";

inline bool HaveRealDigits() { return std::filesystem::exists(REAL_DIGITS_FILE); }

// Fold A of docs/recognizer.md: writers whose digits chose neither the patterns
// nor the network in tests/data, so both readers make their own mistakes there.
inline const std::set<int> FOLD_A_WRITERS{5, 10, 15, 20, 25, 30};

// Every digit of the recordings, read once per test program. Empty when the file
// is missing (the test skips, see SKIP_WITHOUT_REAL_DIGITS) and a failure when it
// is there but unreadable.
inline const std::vector<UnipenReader::Digit>& AllRealDigits() {
    static const std::vector<UnipenReader::Digit> all = [] {
        if (!HaveRealDigits()) return std::vector<UnipenReader::Digit>{};
        std::string error;
        auto digits = UnipenReader::Load(REAL_DIGITS_FILE, error);
        EXPECT_TRUE(digits) << error;
        return digits ? std::move(*digits) : std::vector<UnipenReader::Digit>{};
    }();
    return all;
}

// Every `stride`-th digit of the recordings.
inline std::vector<UnipenReader::Digit> RealDigits(size_t stride) {
    const std::vector<UnipenReader::Digit>& all = AllRealDigits();
    std::vector<UnipenReader::Digit> picked;
    for (size_t i = 0; i < all.size(); i += stride) picked.push_back(all[i]);
    return picked;
}

}  // namespace Orvane

// The first statement of a test that draws real handwriting: without the data it
// skips, saying where the data was looked for.
#define SKIP_WITHOUT_REAL_DIGITS()                                          \
    if (!::Orvane::HaveRealDigits())                                        \
    GTEST_SKIP() << "no handwriting data at " << ::Orvane::REAL_DIGITS_FILE \
                 << " (configure with -DORVANE_SHARED_DATA_DIR=<folder>, see README.md)"

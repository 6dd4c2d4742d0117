#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// A number from 0 to 99 written out in words in one of the app's languages
// ("en", "de", "fr", "es"): the grown-up gate asks its sum in words, so a
// child who reads digits cannot simply copy it. Another language, or a
// number outside 0..99, is written in digits.
class NumberWords {
public:
    NumberWords() = delete;

    static std::string Say(int number, std::string_view language);
};

}  // namespace Orvane

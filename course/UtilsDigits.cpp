// The digit helpers of Utils, apart from the progress records: the question
// timing and the layouts use them without touching the store.
#include "course/Utils.h"

#include "platform/core/Log.h"

#include <string>

namespace Orvane {

int Utils::GetLength(int number) { return static_cast<int>(std::to_string(number).size()); }

int Utils::GetNumberAtIndex(int number, int index) {
    const std::string text = std::to_string(number);
    if (index < 0) {
        Log("GetNumberAtIndex: negative index " + std::to_string(index) + " of " + text);
        return 0;
    }
    if (index >= static_cast<int>(text.size())) return 0;
    const char digit = text[static_cast<std::size_t>(index)];
    return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

}  // namespace Orvane

#pragma once

#include "platform/services/Translation.h"

#include <array>

namespace Orvane {

// The praise pop-up's words: each one's picture (resources/pictures, a folder
// per language drawn by tools/praise_pictures) and its text in the source
// language, marked for the catalogues.
struct PraiseWord {
    const char* picture;
    const char* text;
};

// In the order of Compliment::RightType.
inline constexpr std::array<PraiseWord, 7> RIGHT_PRAISE{{
    {"praise_good", N_("Good!")},
    {"praise_ok", N_("OK!")},
    {"praise_great", N_("Great!")},
    {"praise_excellent", N_("Excellent!")},
    {"praise_amazing", N_("Amazing!")},
    {"praise_outstanding", N_("Outstanding!")},
    {"praise_unbelievable", N_("Unbelievable!")},
}};
// In the order of Compliment::WrongType.
inline constexpr std::array<PraiseWord, 2> WRONG_PRAISE{{
    {"praise_wrong", N_("Not quite")},
    {"praise_oh_no", N_("Oh no!")},
}};

}  // namespace Orvane

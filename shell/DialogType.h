#pragma once

namespace Orvane {

// The kind of a dialog; its number is the index of its template in the
// dialog controller's list (6 and 7 are unassigned and stay empty).
enum class DialogType {
    YesNo = 0,
    Ok = 1,
    RateGame = 2,
    Pause = 3,
    EndGame = 4,
    PetShop = 5,
    DailyGift = 8,
    Claim = 9,
    Settings = 10,
    DivOption = 11,
    Achievements = 12,
    Teach = 13,
    TeachOffer = 14,
    QuitGame = 15,
};

}  // namespace Orvane

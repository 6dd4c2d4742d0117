#pragma once

namespace Orvane {

// The kind of a dialog; its number is the index of its template in the
// dialog controller's list. The first nine keep the numbers scripts and dumps
// know them by (5 to 7 stay empty); a new kind goes at the end and takes the
// next number by itself.
enum class DialogType {
    YesNo = 0,
    Ok = 1,
    RateGame = 2,
    Pause = 3,
    EndGame = 4,
    DailyGift = 8,
    Claim = 9,
    Settings = 10,
    DivOption = 11,
    Achievements,
    Teach,
    TeachOffer,
    PetShop,
    QuitGame,
    Misread,
};

}  // namespace Orvane

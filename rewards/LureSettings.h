#pragma once

#include <string_view>

namespace Orvane {

// The grown-up's two switches for what calls a child back to the app, kept
// in the learner's store and on until turned off: the video button with its
// cooldown pill, and the daily gift. A switched-off one is not on the home
// screen at all.
class LureSettings {
public:
    static constexpr std::string_view VIDEO_KEY = "show_video_button";
    static constexpr std::string_view GIFT_KEY = "show_daily_gift";

    LureSettings() = delete;

    static bool VideoShown();
    static void SetVideoShown(bool shown);
    static bool GiftShown();
    static void SetGiftShown(bool shown);
};

}  // namespace Orvane

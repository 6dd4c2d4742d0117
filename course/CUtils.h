#pragma once

#include "course/SceneIndex.h"
#include "course/SceneLoader.h"

#include <optional>
#include <string>
#include <string_view>

// Static helpers shared by every scene: the local wall clock as seconds or
// days since 1970-01-01, named action times with waiting periods, and the
// packaged-text reader.
class CUtils {
public:
    CUtils() = delete;

    // Seconds from 1970-01-01 00:00:00 to now on the device's local wall clock.
    static double GetCurrentTime();
    static double GetCurrentTimeInDays();

    // Action times live under action + "_time" as round-trip doubles.
    static void SetActionTime(std::string_view action);
    static void SetActionTime(std::string_view action, double time);
    // 0 when never recorded.
    static double GetActionTime(std::string_view action);
    // Whether at least `time` whole seconds passed since the recorded time. A
    // never-recorded action answers availableFirstTime; when that is false the
    // waiting period starts now.
    static bool IsActionAvailable(std::string_view action, int time, bool availableFirstTime);
    // Seconds left until `period` has passed since the recorded time; never
    // below 0, and 0 for an action never recorded.
    static double GetActionRemainTime(std::string_view action, double period);

    // The packaged text at a root-relative path without extension
    // ("Topics/topic12"); nullopt (with a log line) when it is missing.
    static std::optional<std::string> ReadFileContent(std::string_view path);

    // Scene changes, carried out by the installed loader (the shell's: with the
    // fader, ScreenFader::GotoScene, dropped while a fade runs; without, the
    // scene is replaced at the start of the next frame). Logged while none is installed.
    static void LoadScene(int sceneIndex, bool useScreenFader);
    static void LoadScene(Orvane::SceneIndex scene, bool useScreenFader) {
        LoadScene(Orvane::SceneNumber(scene), useScreenFader);
    }
    static void ReloadScene(bool useScreenFader);
    static void SetSceneLoader(Orvane::SceneLoader* loader) { sceneLoader_ = loader; }

private:
    static std::string ActionKey(std::string_view action);

    static inline Orvane::SceneLoader* sceneLoader_ = nullptr;
};

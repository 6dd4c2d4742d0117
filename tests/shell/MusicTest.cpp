/*
 * Drives the music player through real stage frames and checks three things: the channel volume
 * after each frame, the track type it reports, and the play actions the silent audio device
 * recorded. Each test first creates the game master, then lets a first track settle, and then
 * makes the request under test. Time moves when a test runs frames, so fade timing is exact to
 * within one frame. The enabled switch lives in the in-memory preferences, which the player and
 * the tests share.
 */
#include "ShellStage.h"

#include "shell/Music.h"
#include "tests/ParamName.h"

namespace Orvane {
namespace {

class MusicTest : public ShellStage {
protected:
    // The player exists once the game master has been created and has run its first frame, so
    // preferences that must apply at start have to be written before this call.
    Music& StartedMusic() {
        AddGameMaster();
        return *Music::instance;
    }
    // Plays a track and waits until the change is done.
    void SwitchTo(Music& music, Music::Type type, float volume) {
        // The wait covers the longest fade: from volume 1.0, ten steps 0.1 s apart take 1.0 s,
        // which leaves 0.2 s to spare. The assertion ends just this helper on failure; the calling
        // test goes on.
        music.Play(type, volume);
        RunSeconds(1.2f);
        ASSERT_EQ(music.currentType, type);
    }
    // Selects by clip name prefix, so button clicks and other effects on the same device do not
    // count as music.
    std::vector<AudioRecord> MusicPlays() const {
        std::vector<AudioRecord> plays;
        for (const AudioRecord& record : RecordsOf(AudioRecord::Action::Play))
            if (record.clip.rfind("music_", 0) == 0) plays.push_back(record);
        return plays;
    }
};

struct FadeCase {
    const char* name;
    float startVolume;
    int steps;  // 0.1 lowered per step, 0.1 s apart; the switch comes with the check after the last
};

class MusicFadeTest : public MusicTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MusicFadeTest, TrackChangeFadesOutInTenthsThenSwitches) {
    const FadeCase& param = GetParam();
    Music& music = StartedMusic();
    SwitchTo(music, Music::Type::HomeMusic, param.startVolume);
    ASSERT_FLOAT_EQ(music.Volume(), param.startVolume);

    const double start = Now();
    // The volume is read before the request because the first step is taken inside Play, before
    // any frame runs. Reading it afterwards would miss that step.
    float last = music.Volume();
    music.Play(Music::Type::MainMusic, 1.0f);
    std::vector<float> volumes;
    // Only drops are collected. The rise to the new track's volume at the switch therefore never
    // counts as a step.
    if (music.Volume() < last) volumes.push_back(music.Volume());
    last = music.Volume();
    double switchedAt = -1.0;
    // The limit of 120 frames is 2 s, twice the longest fade, so a switch that never comes fails
    // the test instead of hanging it.
    for (int frame = 0; frame < 120 && switchedAt < 0.0; ++frame) {
        // The type is checked before the frame runs, so a switch made inside Play itself is timed
        // as 0, which is what the case with no steps expects.
        if (music.currentType == Music::Type::MainMusic) switchedAt = Now() - start;
        RunFrames(1);
        if (music.Volume() < last) volumes.push_back(music.Volume());
        last = music.Volume();
    }
    // Catches a switch made in the very last frame of the loop, which the check at the loop's top
    // no longer sees.
    if (music.currentType == Music::Type::MainMusic && switchedAt < 0.0) switchedAt = Now() - start;

    // The steps happen at once, then every 0.1 s; the track switches 0.1 s after the last.
    ASSERT_EQ(static_cast<int>(volumes.size()), param.steps) << "volumes seen";
    // Indexing is in range because the size was asserted first. Starting at 0.5, the expected
    // values are 0.4, 0.3, 0.2, 0.1 and 0.
    for (int step = 0; step < param.steps; ++step)
        EXPECT_NEAR(volumes[step], param.startVolume - 0.1f * (step + 1), 1e-4f) << "step " << step;
    // Five steps from 0.5 give a switch at 0.5 s. One frame of tolerance is needed since the
    // change can be noticed only on a frame boundary.
    EXPECT_NEAR(switchedAt, 0.1 * param.steps, FRAME + 1e-6) << "switch time";
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    ASSERT_FALSE(MusicPlays().empty());
    EXPECT_EQ(MusicPlays().back().clip, "music_lesson");
    EXPECT_TRUE(music.audioSource->IsPlaying());
}

// The last case starts at 0.05, less than one step, so no lowering is seen and the track switches
// straight away.
INSTANTIATE_TEST_SUITE_P(Volumes, MusicFadeTest,
                         ::testing::Values(FadeCase{"Full", 1.0f, 10}, FadeCase{"Half", 0.5f, 5},
                                           FadeCase{"OneStep", 0.1f, 1}, FadeCase{"BelowOneStep", 0.05f, 0}),
                         ParamName());

TEST_F(MusicTest, PlayingTheCurrentTrackOrNoneDoesNothing) {
    Music& music = StartedMusic();
    SwitchTo(music, Music::Type::HomeMusic, 1.0f);
    // Counts records of every action, so even a stop or a restart of the same clip would show up
    // as a difference.
    const std::size_t records = Records().size();

    music.Play(Music::Type::HomeMusic, 1.0f);
    music.Play(Music::Type::None, 1.0f);
    // Waits as long as a full fade would take, so a change that was wrongly started has time to
    // show itself.
    RunSeconds(1.2f);
    EXPECT_EQ(Records().size(), records);
    EXPECT_FLOAT_EQ(music.Volume(), 1.0f);
    EXPECT_EQ(music.currentType, Music::Type::HomeMusic);
}

TEST_F(MusicTest, SwitchingOffStopsAtOnceAndSwitchingOnRestartsTheTrack) {
    Music& music = StartedMusic();
    SwitchTo(music, Music::Type::HomeMusic, 1.0f);

    // The second argument makes the channel follow the setting at once; no frame runs before the
    // checks below.
    music.SetEnabled(false, true);
    // The fallback is true, so a missing key would fail here: the false must really have been
    // stored.
    EXPECT_FALSE(CPlayerPrefs::GetBool(Music::ENABLED_KEY, true));
    EXPECT_FALSE(music.audioSource->IsPlaying());

    music.SetEnabled(true, true);
    RunSeconds(1.2f);
    EXPECT_TRUE(music.audioSource->IsPlaying());
    // One play comes from the first switch and one from turning music back on, which shows the
    // clip is started anew.
    ASSERT_EQ(MusicPlays().size(), 2u);
    EXPECT_EQ(MusicPlays().back().clip, "music_home");
}

TEST_F(MusicTest, SettingWithoutUpdateLeavesTheChannelAlone) {
    Music& music = StartedMusic();
    SwitchTo(music, Music::Type::HomeMusic, 1.0f);
    // With false as the second argument only the stored switch changes, and the playing track goes
    // on.
    music.SetEnabled(false, false);
    EXPECT_TRUE(music.audioSource->IsPlaying());
    EXPECT_FALSE(Music::IsEnabled());
}

// With music off a track change still runs, silently, so the right track
// plays when music comes back.
TEST_F(MusicTest, TrackChangeWhileOffKeepsTheTypeForLater) {
    // Must come before the player is created, because it reads the switch when it starts.
    CPlayerPrefs::SetBool(Music::ENABLED_KEY, false);
    Music& music = StartedMusic();
    SwitchTo(music, Music::Type::MainMusic, 1.0f);
    EXPECT_TRUE(MusicPlays().empty());
    EXPECT_FALSE(music.audioSource->IsPlaying());

    music.SetEnabled(true, true);
    RunSeconds(1.2f);
    // Exactly one play proves that the earlier change left no play record and that switching on
    // started the kept track.
    ASSERT_EQ(MusicPlays().size(), 1u);
    EXPECT_EQ(MusicPlays().back().clip, "music_lesson");
}

// A scene asking for its track right after another scene did (a quick tap
// on "Play" after start-up) must get its own track, not the older request.
struct SupersedeCase {
    const char* name;
    Music::Type first, second;
    float secondAfter;
    float volume;  // the second asks for 0.8; a repeat of the change under way is not a new one
};

class MusicSupersedeTest : public MusicTest, public ::testing::WithParamInterface<SupersedeCase> {};

TEST_P(MusicSupersedeTest, NewestRequestWinsOverAChangeStillFading) {
    const SupersedeCase& param = GetParam();
    Music& music = StartedMusic();
    SwitchTo(music, Music::Type::HomeMusic, 1.0f);
    music.Play(param.first, 1.0f);
    RunSeconds(param.secondAfter);
    music.Play(param.second, 0.8f);
    // Long enough for the running fade and for a further full one, so a late switch by the older
    // request would be caught.
    RunSeconds(3.0f);
    EXPECT_EQ(music.currentType, param.second);
    EXPECT_FLOAT_EQ(music.Volume(), param.volume);
    EXPECT_TRUE(music.audioSource->IsPlaying());
    EXPECT_EQ(MusicPlays().size(), 2u) << "one switch after the first track";
    EXPECT_EQ(MusicPlays().back().clip,
              param.second == Music::Type::HomeMusic ? "music_home" : "music_lesson");
}

// In the first case the fade is 0.3 s old and the current type is still the home track, yet asking
// for it must not be ignored as a repeat: it replaces the pending change and ends at 0.8. In the
// second, 0.95 s falls just before the switch at 1.0 s, and the repeat leaves the first request's
// volume of 1.0 in place.
INSTANTIATE_TEST_SUITE_P(Requests, MusicSupersedeTest,
                         ::testing::Values(SupersedeCase{"BackToTheCurrentTrack", Music::Type::MainMusic,
                                                         Music::Type::HomeMusic, 0.3f, 0.8f},
                                           SupersedeCase{"SameTrackAgain", Music::Type::MainMusic,
                                                         Music::Type::MainMusic, 0.95f, 1.0f}),
                         ParamName());

}  // namespace
}  // namespace Orvane

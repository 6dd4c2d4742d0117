/*
 * Checks the sound player and the stored sound and music switches through what the silent audio
 * device records: clip, volume and whether the channel was muted. AddGameMaster creates the
 * players, so it has to run before their instances are used, and stored switches have to be
 * written before it because the players read them as they start. The last test compares the clip
 * lists with the packaged files.
 */
#include "ShellStage.h"

#include "shell/Music.h"
#include "shell/Sound.h"
#include "tests/ParamName.h"

#include <filesystem>
#include <optional>

namespace Orvane {
namespace {

class SoundTest : public ShellStage {};

struct SettingCase {
    const char* name;
    std::optional<bool> stored;  // nullopt: never set
    bool enabled;
};

class SoundSettingTest : public ShellStage, public ::testing::WithParamInterface<SettingCase> {};

// Both players read their switch when they start and default to on.
TEST_P(SoundSettingTest, PlayersApplyTheStoredSwitchWhenTheyStart) {
    const SettingCase& param = GetParam();
    // The Absent case writes nothing, so it is the default that gets tested.
    if (param.stored) {
        CPlayerPrefs::SetBool(Sound::ENABLED_KEY, *param.stored);
        CPlayerPrefs::SetBool(Music::ENABLED_KEY, *param.stored);
    }
    AddGameMaster();
    Sound& sound = *Sound::instance;
    EXPECT_EQ(Sound::IsEnabled(), param.enabled);
    EXPECT_EQ(Music::IsEnabled(), param.enabled);

    sound.PlayButton();
    sound.Play(Sound::Others::Great);
    auto shots = RecordsOf(AudioRecord::Action::OneShot);
    // Stops here on a wrong count, because the checks below index both records.
    ASSERT_EQ(shots.size(), 2u);
    // Effects are never blocked: with sound off they play on a muted channel.
    EXPECT_EQ(shots[0].clip, "button_click");
    EXPECT_EQ(shots[1].clip, "great");
    EXPECT_EQ(shots[0].muted, !param.enabled);
    EXPECT_EQ(shots[1].muted, !param.enabled);
}

INSTANTIATE_TEST_SUITE_P(Settings, SoundSettingTest,
                         ::testing::Values(SettingCase{"Absent", std::nullopt, true},
                                           SettingCase{"On", true, true}, SettingCase{"Off", false, false}),
                         ParamName());

TEST_F(SoundTest, SetEnabledStoresTheSwitchAndMutesBothChannelsAtOnce) {
    AddGameMaster();
    Sound& sound = *Sound::instance;
    sound.SetEnabled(false);
    // The default passed is true, so false can only come from the stored value.
    EXPECT_FALSE(CPlayerPrefs::GetBool(Sound::ENABLED_KEY, true));
    EXPECT_TRUE(sound.IsMuted());
    sound.PlayButton();
    // One short and one looping sound, so the check below covers both ways of playing.
    sound.PlayLooping(Sound::Others::Wrong);
    // Without a record the loop would pass without checking anything.
    ASSERT_FALSE(Records().empty());
    for (const AudioRecord& record : Records()) EXPECT_TRUE(record.muted) << record.clip;

    sound.SetEnabled(true);
    sound.Play(Sound::Others::Complete, 1.0f);
    EXPECT_FALSE(Records().back().muted);
    EXPECT_EQ(Records().back().clip, "complete");
}

TEST_F(SoundTest, PlayingAChannelDirectlyNeedsSoundOn) {
    AddGameMaster();
    Sound& sound = *Sound::instance;
    std::unique_ptr<AudioChannel> channel = audio.CreateChannel();
    channel->SetClip("wrong");
    sound.SetEnabled(false);
    // Unlike the player's own effects, which play muted, a channel handed in is not started at all
    // while sound is off.
    sound.Play(*channel);
    EXPECT_FALSE(channel->IsPlaying());
    sound.SetEnabled(true);
    sound.Play(*channel);
    EXPECT_TRUE(channel->IsPlaying());
}

TEST_F(SoundTest, PlayWithVolumeSetsTheEffectChannelsVolume) {
    AddGameMaster();
    Sound::instance->Play(Sound::Others::Failed, 0.4f);
    EXPECT_FLOAT_EQ(Records().back().volume, 0.4f);
    // The click plays at the channel's current volume.
    Sound::instance->PlayButton();
    EXPECT_FLOAT_EQ(Records().back().volume, 0.4f);
}

// Every clip the players name is a packaged sound file.
TEST_F(SoundTest, EveryClipOfTheTemplateIsPackaged) {
    AddGameMaster();
    std::vector<std::string> clips = Sound::instance->buttonClips;
    clips.insert(clips.end(), Sound::instance->otherClips.begin(), Sound::instance->otherClips.end());
    const auto& music = Music::instance->musicClips;
    // The first music entry is left out of the file check but still counts in the size below.
    clips.insert(clips.end(), music.begin() + 1, music.end());
    // List positions count from zero, so the size is the named enum value plus one. A clip added
    // beyond TimeUp or MainMusic fails this check until the value named here changes as well.
    EXPECT_EQ(Sound::instance->otherClips.size(), static_cast<std::size_t>(Sound::Others::TimeUp) + 1);
    EXPECT_EQ(music.size(), static_cast<std::size_t>(Music::Type::MainMusic) + 1);
    for (const std::string& clip : clips)
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(ORVANE_RESOURCE_DIR) / "sounds" /
                                                     (clip + ".wav")))
            << clip;
}

}  // namespace
}  // namespace Orvane

/*
 * Channels keep only the state that players can ask about and append their actions to one list
 * shared with the device. Shared ownership lets a channel outlive its device and still record.
 */
#include "platform/services/SilentAudioDevice.h"

#include <algorithm>

namespace Orvane {
namespace {

class SilentAudioChannel final : public AudioChannel {
public:
    SilentAudioChannel(int index, std::shared_ptr<std::vector<AudioRecord>> records)
        : index_(index), records_(std::move(records)) {}

    void SetClip(std::string_view clip) override { clip_ = clip; }
    void SetLoop(bool loop) override { loop_ = loop; }
    // Without a clip nothing counts as playing, yet the request is still recorded.
    void Play() override {
        playing_ = !clip_.empty();
        Keep(AudioRecord::Action::Play, clip_, volume_);
    }
    void Stop() override {
        playing_ = false;
        Keep(AudioRecord::Action::Stop, clip_, volume_);
    }
    bool IsPlaying() const override { return playing_; }
    // A one-shot leaves the clip and the playing state alone. At channel volume 0.5 and scale 0.5
    // it is recorded at 0.25.
    void PlayOneShot(std::string_view clip, float volumeScale) override {
        Keep(AudioRecord::Action::OneShot, std::string(clip), volume_ * volumeScale);
    }
    void SetVolume(float volume) override { volume_ = std::clamp(volume, 0.0f, 1.0f); }
    void SetMute(bool mute) override { muted_ = mute; }

private:
    // The values follow the field order of AudioRecord. Mute is noted beside the volume and does
    // not turn it to zero.
    void Keep(AudioRecord::Action action, const std::string& clip, float volume) {
        if (records_) records_->push_back({index_, action, clip, loop_, volume, muted_});
    }

    int index_;
    std::shared_ptr<std::vector<AudioRecord>> records_;  // null when not recording
    std::string clip_;
    bool loop_ = false;
    bool playing_ = false;
    float volume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace

// The list exists even when not recording, because Records dereferences it.
SilentAudioDevice::SilentAudioDevice(bool record)
    : record_(record), records_(std::make_shared<std::vector<AudioRecord>>()) {}

std::unique_ptr<AudioChannel> SilentAudioDevice::CreateChannel() {
    return std::make_unique<SilentAudioChannel>(channelCount_++, record_ ? records_ : nullptr);
}

}  // namespace Orvane

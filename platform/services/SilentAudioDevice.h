#pragma once

#include "platform/services/AudioDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Orvane {

// What a silent channel was asked to do, in order.
struct AudioRecord {
    enum class Action { Play, Stop, OneShot };
    int channel = 0;  // creation order of the channel, from 0
    Action action = Action::Play;
    std::string clip;
    bool loop = false;
    float volume = 1.0f;  // the channel's volume times the one-shot's scale
    bool muted = false;
};

// An audio device without an output: the stand-in when no sound device opens,
// and the headless runtime's device. Channels keep their state (clip, loop,
// playing) so the players behave as with sound; when recording, every play,
// stop and one-shot is kept for tests and automation to read. A clip counts
// as playing from Play until Stop, since a silent clip has no length.
class SilentAudioDevice final : public AudioDevice {
public:
    explicit SilentAudioDevice(bool record = false);

    std::unique_ptr<AudioChannel> CreateChannel() override;
    // Empty unless recording.
    const std::vector<AudioRecord>& Records() const { return *records_; }

private:
    bool record_;
    int channelCount_ = 0;
    std::shared_ptr<std::vector<AudioRecord>> records_;
};

}  // namespace Orvane

/*
 * Each channel is a slot in Module.orvaneAudio.channels, and the C++ object holds the slot's
 * index, the volume and the mute flag. Play and PlayOneShot ask the shared audio.clip for a
 * promise of the decoded clip and start a source when it resolves, so their callbacks first check
 * what has changed meanwhile. All sources end in the channel's gain node, where volume and mute
 * apply. The page object must exist before a channel is created; WebAudioDevice's constructor
 * installs it.
 */
#include "platform/web/WebAudioChannel.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

namespace Orvane {
namespace {

// clang-format off
EM_JS(int, JsCreateChannel, (), {
    var audio = Module.orvaneAudio;
    var channel = { clip: "", loop: false, source: null, playing: false, gain: null, play: 0 };
    if (audio.context) {
        channel.gain = audio.context.createGain();
        channel.gain.connect(audio.context.destination);
    }
    audio.channels.push(channel);
    return audio.channels.length - 1;
});

// The slot is emptied, not removed, so the indexes of other channels stay valid and a pending
// callback sees that its channel is gone.
EM_JS(void, JsReleaseChannel, (int id), {
    var channel = Module.orvaneAudio.channels[id];
    if (channel.source) channel.source.stop();
    if (channel.gain) channel.gain.disconnect();
    Module.orvaneAudio.channels[id] = null;
});

// A clip already playing goes on; the new name counts from the next Play.
EM_JS(void, JsSetClip, (int id, const char* clip), { Module.orvaneAudio.channels[id].clip = UTF8ToString(clip); });
EM_JS(void, JsSetLoop, (int id, int loop), {
    var channel = Module.orvaneAudio.channels[id];
    channel.loop = loop !== 0;
    if (channel.source) channel.source.loop = channel.loop;
});

// Raising the play counter makes a Play that still waits for its clip give up.
EM_JS(void, JsStop, (int id), {
    var channel = Module.orvaneAudio.channels[id];
    channel.play++;
    channel.playing = false;
    if (channel.source) channel.source.stop();
    channel.source = null;
});
// clang-format on

/* Starts the clip once decoded, unless Stop or another Play came first. */
// clang-format off
EM_JS(void, JsPlay, (int id), {
    var audio = Module.orvaneAudio;
    var channel = audio.channels[id];
    if (channel.source) channel.source.stop();
    channel.source = null;
    var play = ++channel.play;
    channel.playing = audio.context !== null && channel.clip !== "";
    if (!channel.playing) return;
    audio.clip(channel.clip).then(function(buffer) {
        // If a first Play sets the counter to 1 and a second to 2 before the clip is decoded, the
        // first callback still holds 1 and returns, so one source starts and not two.
        if (audio.channels[id] !== channel || channel.play !== play) return;
        if (!buffer) { channel.playing = false; return; }
        // A source node can be started just once, so each play builds a new one.
        var source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.loop = channel.loop;
        source.connect(channel.gain);
        source.onended = function() {
            // onended also fires after stop(), when a newer source may have taken over; the check
            // keeps the old one from clearing the new one's state.
            if (channel.source === source) { channel.source = null; channel.playing = false; }
        };
        source.start();
        channel.source = source;
    });
});

// Already true while the clip decodes or the context is suspended, not just while sound is heard.
EM_JS(int, JsIsPlaying, (int id), { return Module.orvaneAudio.channels[id].playing ? 1 : 0; });

// One-shots are not recorded in the channel, so Stop does not end them and IsPlaying does not
// count them.
EM_JS(void, JsPlayOneShot, (int id, const char* clip, float volumeScale), {
    var audio = Module.orvaneAudio;
    var channel = audio.channels[id];
    if (!audio.context || !audio.running()) return;
    audio.clip(UTF8ToString(clip)).then(function(buffer) {
        if (!buffer || audio.channels[id] !== channel) return;
        var source = audio.context.createBufferSource();
        // The effect's own gain multiplies with the channel's: a scale of 0.5 at volume 0.5 sounds
        // at 0.25.
        var gain = audio.context.createGain();
        gain.gain.value = volumeScale;
        source.buffer = buffer;
        source.connect(gain);
        gain.connect(channel.gain);
        source.start();
    });
});

EM_JS(void, JsSetGain, (int id, float gain), {
    var channel = Module.orvaneAudio.channels[id];
    if (channel.gain) channel.gain.gain.value = gain;
});
// clang-format on

}  // namespace

WebAudioChannel::WebAudioChannel() : id_(JsCreateChannel()) {}

WebAudioChannel::~WebAudioChannel() { JsReleaseChannel(id_); }

void WebAudioChannel::SetClip(std::string_view clip) { JsSetClip(id_, std::string(clip).c_str()); }
void WebAudioChannel::SetLoop(bool loop) { JsSetLoop(id_, loop); }
void WebAudioChannel::Play() { JsPlay(id_); }
void WebAudioChannel::Stop() { JsStop(id_); }
bool WebAudioChannel::IsPlaying() const { return JsIsPlaying(id_) != 0; }

void WebAudioChannel::PlayOneShot(std::string_view clip, float volumeScale) {
    JsPlayOneShot(id_, std::string(clip).c_str(), volumeScale);
}

void WebAudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    JsSetGain(id_, mute_ ? 0.0f : volume_);
}

// volume_ keeps its value while muted, so unmuting brings back the last volume set, even one set
// during the mute.
void WebAudioChannel::SetMute(bool mute) {
    mute_ = mute;
    JsSetGain(id_, mute_ ? 0.0f : volume_);
}

}  // namespace Orvane

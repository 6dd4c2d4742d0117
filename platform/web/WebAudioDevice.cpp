#include "platform/web/WebAudioDevice.h"

#include "platform/web/WebAudioChannel.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
// The page side: one context, decoded clips by name, channels by slot.
EM_JS(void, JsInstallAudio, (), {
    var AudioContextType = globalThis.AudioContext || globalThis.webkitAudioContext;
    var audio = { context: AudioContextType ? new AudioContextType() : null, clips: new Map(), channels: [] };
    Module.orvaneAudio = audio;
    if (!audio.context) {
        console.log("WebAudioDevice: this browser has no WebAudio; the app stays silent");
        return;
    }
    var resume = function() {
        if (audio.context.state !== "running") audio.context.resume();
    };
    for (var type of ["touchend", "pointerup", "mousedown", "keydown"]) window.addEventListener(type, resume, true);
    audio.running = function() { return audio.context.state === "running"; };
    /* The sounds are files beside the page, not in the package the first frame
       waits for: their bytes are fetched once the first frame is shown (or when
       a clip is asked for sooner), and a file is decoded when one of its clips is
       first played. Several clips may share a file (sounds.json gives each one's
       start and length in it): the clip is then a copy of its stretch. */
    var clips = FS.analyzePath("/sounds.json").exists ? JSON.parse(FS.readFile("/sounds.json", { encoding: "utf8" })) : {};
    var bytes = new Map();
    var decoded = new Map();
    audio.bytes = function(file) {
        var found = bytes.get(file);
        if (found) return found;
        found = fetch("sounds/" + file).then(function(response) {
            return response.ok ? response.arrayBuffer() : null;
        }).catch(function() { return null; });
        bytes.set(file, found);
        return found;
    };
    var decode = function(file) {
        var found = decoded.get(file);
        if (found) return found;
        found = audio.bytes(file).then(function(data) {
            return data ? audio.context.decodeAudioData(data.slice(0)) : null;
        }).catch(function() { return null; });
        decoded.set(file, found);
        return found;
    };
    var stretch = function(buffer, start, seconds) {
        var from = Math.round(start * buffer.sampleRate);
        var length = Math.min(Math.round(seconds * buffer.sampleRate), buffer.length - from);
        if (length <= 0) return null;
        var part = audio.context.createBuffer(buffer.numberOfChannels, length, buffer.sampleRate);
        for (var c = 0; c < buffer.numberOfChannels; ++c) {
            part.copyToChannel(buffer.getChannelData(c).subarray(from, from + length), c);
        }
        return part;
    };
    var prefetch = function() {
        new Set(Object.values(clips).map(function(clip) { return clip.file; })).forEach(audio.bytes);
    };
    if (Module.orvaneFirstFrameMs !== undefined) prefetch();
    else window.addEventListener("orvane-first-frame", prefetch, { once: true });
    /* A promise of the decoded clip, or of null when it has no file or its file does not decode. */
    audio.clip = function(name) {
        var found = audio.clips.get(name);
        if (found) return found;
        var clip = Object.prototype.hasOwnProperty.call(clips, name) ? clips[name] : null;
        found = (clip ? decode(clip.file) : Promise.resolve(null)).then(function(buffer) {
            if (!buffer || clip.start === undefined) return buffer;
            return stretch(buffer, clip.start, clip.seconds);
        }).then(function(buffer) {
            if (!buffer) console.log("WebAudioDevice: the clip " + name + ": missing or not decodable");
            return buffer;
        });
        audio.clips.set(name, found);
        return found;
    };
});
// clang-format on

}  // namespace

WebAudioDevice::WebAudioDevice() { JsInstallAudio(); }

std::unique_ptr<AudioChannel> WebAudioDevice::CreateChannel() { return std::make_unique<WebAudioChannel>(); }

}  // namespace Orvane

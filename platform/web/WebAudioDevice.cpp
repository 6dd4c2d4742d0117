/*
 * Builds Module.orvaneAudio, the page object that channels work through, with one audio context, a
 * cache of clips and the list of channel slots. The constructor replaces that object, so it must
 * run before the first channel is created and not again while channels live.
 */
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
        // running and clip stay undefined here, so callers must test audio.context before using
        // them, as the channels do.
        return;
    }
    var resume = function() {
        // The listeners stay installed, so a context that gets suspended again later resumes on
        // the next input.
        if (audio.context.state !== "running") audio.context.resume();
    };
    for (var type of ["touchend", "pointerup", "mousedown", "keydown"]) window.addEventListener(type, resume, true);
    audio.running = function() { return audio.context.state === "running"; };
    /* A promise of the decoded clip, or of null when no packaged file decodes. */
    audio.clip = function(name) {
        // The map holds promises, not buffers, so a request made during decoding joins the decode
        // under way.
        var found = audio.clips.get(name);
        if (found) return found;
        var file = ["ogg", "wav"].map(function(ext) { return "/sounds/" + name + "." + ext; })
                                 .find(function(path) { return FS.analyzePath(path).exists; });
        // decodeAudioData takes over the buffer it is given, so slice() hands it a copy with
        // exactly the file's bytes.
        found = file === undefined ? Promise.resolve(null)
                                   : audio.context.decodeAudioData(FS.readFile(file).slice().buffer).catch(function() { return null; });
        // A failure is cached as null like any other result, so it is logged once and not tried
        // again.
        found = found.then(function(buffer) {
            if (!buffer) console.log("WebAudioDevice: sounds/" + name + ".ogg or .wav: missing or not decodable");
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

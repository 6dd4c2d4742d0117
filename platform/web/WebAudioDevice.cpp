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
       a clip is asked for sooner), and decoded when a clip is first played. */
    var files = FS.analyzePath("/sounds.json").exists ? JSON.parse(FS.readFile("/sounds.json", { encoding: "utf8" })) : [];
    var bytes = new Map();
    audio.bytes = function(name) {
        var found = bytes.get(name);
        if (found) return found;
        var file = ["ogg", "wav"].map(function(ext) { return name + "." + ext; })
                                 .find(function(candidate) { return files.indexOf(candidate) >= 0; });
        found = file === undefined ? Promise.resolve(null)
                                   : fetch("sounds/" + file).then(function(response) {
                                         return response.ok ? response.arrayBuffer() : null;
                                     }).catch(function() { return null; });
        bytes.set(name, found);
        return found;
    };
    var prefetch = function() {
        files.forEach(function(file) { audio.bytes(file.substring(0, file.lastIndexOf("."))); });
    };
    if (Module.orvaneFirstFrameMs !== undefined) prefetch();
    else window.addEventListener("orvane-first-frame", prefetch, { once: true });
    /* A promise of the decoded clip, or of null when no file of it decodes. */
    audio.clip = function(name) {
        var found = audio.clips.get(name);
        if (found) return found;
        found = audio.bytes(name).then(function(data) {
            return data ? audio.context.decodeAudioData(data.slice(0)) : null;
        }).catch(function() { return null; }).then(function(buffer) {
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

/*
 * Speaks text with the browser's speechSynthesis, one utterance at a time. Speak picks a voice for
 * the language and, once it has one, cancels what is running before it queues the new text.
 */
#include "platform/web/WebSpeech.h"

#include <emscripten.h>

#include <string>

namespace Orvane {
namespace {

// clang-format off
// Asking for the voices once makes browsers that load them late start now.
EM_JS(void, JsInstallSpeech, (), {
    if (globalThis.speechSynthesis) speechSynthesis.getVoices();
});

// An exact language match wins, then the first voice with the same base: "de_AT" becomes "de-at"
// and may settle for "de-de". Without a match it returns before cancel, so earlier speech goes on.
EM_JS(void, JsSpeak, (const char* text, const char* language), {
    var synth = globalThis.speechSynthesis;
    if (!synth || typeof SpeechSynthesisUtterance === "undefined") return;
    var wanted = UTF8ToString(language).replace("_", "-").toLowerCase();
    var base = wanted.split("-")[0];
    var voices = synth.getVoices() || [];
    var lang = function(voice) { return String(voice.lang || "").replace("_", "-").toLowerCase(); };
    var voice = voices.find(function(v) { return lang(v) === wanted; }) ||
                voices.find(function(v) { return lang(v).split("-")[0] === base; });
    if (!voice) return;
    synth.cancel();
    var utterance = new SpeechSynthesisUtterance(UTF8ToString(text));
    utterance.voice = voice;
    utterance.lang = voice.lang;
    synth.speak(utterance);
});

EM_JS(void, JsStopSpeech, (), {
    if (globalThis.speechSynthesis) speechSynthesis.cancel();
});
// clang-format on

}  // namespace

WebSpeech::WebSpeech() { JsInstallSpeech(); }

void WebSpeech::Speak(std::string_view text, std::string_view language) {
    // The copies add the ending zero that UTF8ToString reads up to and a string_view may lack.
    JsSpeak(std::string(text).c_str(), std::string(language).c_str());
}

void WebSpeech::Stop() { JsStopSpeech(); }

}  // namespace Orvane

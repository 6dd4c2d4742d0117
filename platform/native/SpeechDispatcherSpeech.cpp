/*
 * Reads messages aloud over a connection that a detached thread opens. The thread and the app
 * share one State, and its mutex guards the connection, the language list and the waiting message.
 * Until the thread reports that it is done, Speak only stores its message; afterwards it talks to
 * the service directly, or does nothing if the connection failed.
 */
#include "platform/native/SpeechDispatcherSpeech.h"

#include "platform/core/Log.h"

#include <libspeechd.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

namespace Orvane {
namespace {

// "de-AT", "de_AT" and "de" all name German.
std::string BaseLanguage(std::string_view code) {
    return std::string(code.substr(0, code.find_first_of("-_")));
}

struct Message {
    std::string text;
    std::string language;
};

}  // namespace

struct SpeechDispatcherSpeech::State {
    std::mutex mutex;
    std::condition_variable done;
    bool opened = false;  // the opening thread is done, with or without a connection
    SPDConnection* spd = nullptr;
    std::set<std::string> languages;  // of the installed voices, "de", "en"
    std::optional<Message> pending;   // said once the connection is open
    std::string current;              // the language set on the connection

    // Runs when the last owner lets go, the app or the opening thread, so the connection is never
    // closed under either.
    ~State() {
        if (spd) spd_close(spd);
    }

    // With the lock held and the connection open.
    void Say(const Message& message) {
        // This check comes before the cancel, so a message without a voice leaves the one being
        // spoken alone.
        if (!languages.count(message.language)) return;
        spd_cancel(spd);
        // The language is remembered only when the service accepted it, so a refused change is
        // tried again with the next message.
        if (message.language != current && spd_set_language(spd, message.language.c_str()) == 0)
            current = message.language;
        spd_say(spd, SPD_MESSAGE, message.text.c_str());
    }

    void Open() {
        char* error = nullptr;
        // The slow calls run without the lock and fill locals, so Speak and Stop need not wait for
        // them.
        SPDConnection* opened_spd = spd_open2("orvane", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
        std::set<std::string> found;
        if (!opened_spd) {
            Log(std::string("SpeechDispatcherSpeech: no speech service, nothing is read aloud: ") +
                (error ? error : "unknown reason"));
            std::free(error);
        } else if (SPDVoice** voices = spd_list_synthesis_voices(opened_spd)) {
            for (SPDVoice** voice = voices; *voice; ++voice)
                if ((*voice)->language) found.insert(BaseLanguage((*voice)->language));
            free_spd_voices(voices);
        }
        const std::lock_guard<std::mutex> lock(mutex);
        opened = true;
        spd = opened_spd;
        languages = std::move(found);
        // Said under the same lock that sets opened, so a newer Speak cannot get in ahead of the
        // older waiting message.
        if (spd && pending) Say(*pending);
        pending.reset();
        done.notify_all();
    }
};

SpeechDispatcherSpeech::SpeechDispatcherSpeech() : state_(std::make_shared<State>()) {
    std::thread([state = state_] { state->Open(); }).detach();
}

SpeechDispatcherSpeech::~SpeechDispatcherSpeech() {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    state_->pending.reset();
    if (state_->spd) spd_cancel(state_->spd);
}

bool SpeechDispatcherSpeech::Connected() {
    std::unique_lock<std::mutex> lock(state_->mutex);
    // The predicate returns at once when opening has already finished, and ignores spurious
    // wake-ups.
    state_->done.wait(lock, [this] { return state_->opened; });
    return state_->spd != nullptr;
}

void SpeechDispatcherSpeech::Speak(std::string_view text, std::string_view language) {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    Message message{std::string(text), BaseLanguage(language)};
    if (!state_->opened) {
        state_->pending = std::move(message);
    } else if (state_->spd) {
        state_->Say(message);
    }
}

void SpeechDispatcherSpeech::Stop() {
    const std::lock_guard<std::mutex> lock(state_->mutex);
    state_->pending.reset();
    if (state_->spd) spd_cancel(state_->spd);
}

}  // namespace Orvane

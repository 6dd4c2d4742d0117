#include "platform/native/SpeechDispatcherSpeech.h"

#include "platform/core/Log.h"

#include <libspeechd.h>

#include <cstdlib>

namespace Orvane {
namespace {

// "de-AT", "de_AT" and "de" all name German.
std::string BaseLanguage(std::string_view code) {
    return std::string(code.substr(0, code.find_first_of("-_")));
}

}  // namespace

struct SpeechDispatcherSpeech::Connection {
    SPDConnection* spd = nullptr;
    ~Connection() {
        if (spd) spd_close(spd);
    }
};

SpeechDispatcherSpeech::SpeechDispatcherSpeech() {
    char* error = nullptr;
    SPDConnection* spd = spd_open2("orvane", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (!spd) {
        Log(std::string("SpeechDispatcherSpeech: no speech service, nothing is read aloud: ") +
            (error ? error : "unknown reason"));
        std::free(error);
        return;
    }
    connection_ = std::make_unique<Connection>();
    connection_->spd = spd;
    if (SPDVoice** voices = spd_list_synthesis_voices(spd)) {
        for (SPDVoice** voice = voices; *voice; ++voice)
            if ((*voice)->language) languages_.insert(BaseLanguage((*voice)->language));
        free_spd_voices(voices);
    }
}

SpeechDispatcherSpeech::~SpeechDispatcherSpeech() = default;

void SpeechDispatcherSpeech::Speak(std::string_view text, std::string_view language) {
    const std::string base = BaseLanguage(language);
    if (!connection_ || !languages_.count(base)) return;
    spd_cancel(connection_->spd);
    if (base != current_ && spd_set_language(connection_->spd, base.c_str()) == 0) current_ = base;
    spd_say(connection_->spd, SPD_MESSAGE, std::string(text).c_str());
}

void SpeechDispatcherSpeech::Stop() {
    if (connection_) spd_cancel(connection_->spd);
}

}  // namespace Orvane

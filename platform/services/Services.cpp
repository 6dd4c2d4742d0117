/*
 * One static set of pointers backs every accessor here. Install swaps the whole set and hands back
 * the old one, so a caller can restore it later. Required services abort when absent, while the
 * event log and the history fall back to objects in memory.
 */
#include "platform/services/Services.h"

#include "platform/core/Log.h"
#include "platform/services/MemoryPracticeHistory.h"
#include "platform/services/RecordingAnalytics.h"

#include <cstdlib>
#include <string>

namespace Orvane {
namespace {

// Built on first use, so it is ready even for a call made during static initialisation.
Services::Set& Installed() {
    static Services::Set set;
    return set;
}

// A missing service is a wiring fault of the runtime or the test: stop at once, in
// every build, rather than dereference null somewhere far from the cause.
template <typename T>
T& Require(T* service, const char* name) {
    if (service == nullptr) {
        Log(std::string("Services: the ") + name + " service was used before the runtime installed it");
        std::abort();
    }
    return *service;
}

}  // namespace

Services::Set Services::Install(const Set& set) {
    Set previous = Installed();
    Installed() = set;
    return previous;
}

// This refers to the live set, so a reference kept across Install shows the new services; copy it
// to keep the old ones.
const Services::Set& Services::Current() { return Installed(); }

PreferencesStore& Services::Preferences() { return Require(Installed().preferences, "preferences"); }
ResourceReader& Services::Resources() { return Require(Installed().resources, "resources"); }
WallClock& Services::Clock() { return Require(Installed().clock, "clock"); }
RandomSource& Services::Random() { return Require(Installed().random, "random"); }
StringCipher& Services::Cipher() { return Require(Installed().cipher, "cipher"); }
AudioDevice& Services::Audio() { return Require(Installed().audio, "audio"); }
WebRequest& Services::Web() { return Require(Installed().webRequest, "webRequest"); }
UrlOpener& Services::Urls() { return Require(Installed().urlOpener, "urlOpener"); }

// The fallback lives until the process ends, so events gathered in it remain across later
// installs.
Analytics& Services::EventLog() {
    static RecordingAnalytics inMemory;
    return Installed().analytics ? *Installed().analytics : inMemory;
}

PracticeHistory& Services::History() {
    static MemoryPracticeHistory inMemory;
    return Installed().history ? *Installed().history : inMemory;
}

}  // namespace Orvane

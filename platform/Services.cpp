/*
 * Keeps one program-wide set of service pointers, which Install swaps as a whole and the accessors
 * dereference. The set does not own the services, so whoever installs them must keep them alive
 * while they are in use.
 */
#include "platform/Services.h"

#include "platform/RecordingAnalytics.h"

#include <cassert>

namespace Orvane {
namespace {

Services::Set& Installed() {
    static Services::Set set;
    return set;
}

template <typename T>
T& Require(T* service) {
    // Active only in builds without NDEBUG, so installing must come before the first use.
    assert(service != nullptr && "platform service used before the runtime installed it");
    return *service;
}

}  // namespace

Services::Set Services::Install(const Set& set) {
    // Copied before the overwrite, so the caller can reinstall it later, as ScopedServices does.
    Set previous = Installed();
    Installed() = set;
    return previous;
}

const Services::Set& Services::Current() { return Installed(); }

PreferencesStore& Services::Preferences() { return Require(Installed().preferences); }
ResourceReader& Services::Resources() { return Require(Installed().resources); }
WallClock& Services::Clock() { return Require(Installed().clock); }
RandomSource& Services::Random() { return Require(Installed().random); }
StringCipher& Services::Cipher() { return Require(Installed().cipher); }
AudioDevice& Services::Audio() { return Require(Installed().audio); }
WebRequest& Services::Web() { return Require(Installed().webRequest); }
UrlOpener& Services::Urls() { return Require(Installed().urlOpener); }

Analytics& Services::EventLog() {
    // Analytics may be left out: events then go to this one recorder, shared by all such calls.
    static RecordingAnalytics inMemory;
    return Installed().analytics ? *Installed().analytics : inMemory;
}

}  // namespace Orvane

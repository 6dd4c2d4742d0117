#pragma once

#include "platform/services/Services.h"

namespace Orvane {

// Installs a set of services for the lifetime of this object and puts the
// previous set back afterwards (tests, tools).
class ScopedServices {
public:
    explicit ScopedServices(const Services::Set& set) : previous_(Services::Install(set)) {}
    ~ScopedServices() { Services::Install(previous_); }
    ScopedServices(const ScopedServices&) = delete;

    // The installed set with a change made to it (a fixture adding one service).
    template <class Change>
    static Services::Set CurrentWith(Change change) {
        Services::Set set = Services::Current();
        change(set);
        return set;
    }

    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services::Set previous_;
};

}  // namespace Orvane

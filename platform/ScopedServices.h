#pragma once

#include "platform/Services.h"

namespace Orvane {

// Installs a set of services for the lifetime of this object and puts the
// previous set back afterwards (tests, tools).
class ScopedServices {
public:
    explicit ScopedServices(const Services::Set& set) : previous_(Services::Install(set)) {}
    ~ScopedServices() { Services::Install(previous_); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services::Set previous_;
};

}  // namespace Orvane

/*
 * Ownership stays in the parts while Services gets plain pointers to them, laid over a copy of the
 * installed set.
 */
#include "platform/services/RuntimeServices.h"

namespace Orvane {
namespace {

template <typename T>
void Fill(T*& slot, const std::unique_ptr<T>& part) {
    if (part) slot = part.get();
}

}  // namespace

// The parts move into the member first, so the pointers installed below point at objects that live
// as long as this one.
RuntimeServices::RuntimeServices(Parts parts) : parts_(std::move(parts)) {
    Services::Set set = Services::Current();
    Fill(set.analytics, parts_.analytics);
    Fill(set.preferences, parts_.preferences);
    Fill(set.resources, parts_.resources);
    Fill(set.clock, parts_.clock);
    Fill(set.random, parts_.random);
    Fill(set.cipher, parts_.cipher);
    Fill(set.webRequest, parts_.webRequest);
    Fill(set.speech, parts_.speech);
    Fill(set.learnerStores, parts_.learnerStores);
    Fill(set.files, parts_.files);
    Fill(set.history, parts_.history);
    previous_ = Services::Install(set);
}

// This body runs before the members are destroyed.
RuntimeServices::~RuntimeServices() {
    // Nothing may reach a part while it goes.
    Services::Install(previous_);
}

}  // namespace Orvane

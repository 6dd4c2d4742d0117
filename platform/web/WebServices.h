#pragma once

#include "platform/core/Result.h"
#include "platform/services/RuntimeServices.h"

#include <memory>

namespace Orvane {

// The platform services of the page: localStorage preferences with each
// learner under a key prefix of their own (PrefixedLearnerStores), files as
// downloads and the browser's file dialog, the preloaded
// resources (file system root "/"), the browser's clock, a randomly seeded
// generator, the noble cipher, fetch, the localStorage event log and the
// browser's speech. Start
// installs them into Services (the audio and URL opener slots keep what was
// there: the runtime's); the destructor puts the previous set back.
class WebServices {
public:
    static Result<std::unique_ptr<WebServices>> Start();
    // The page's learners, each under a key prefix of the page's store.
    static std::unique_ptr<LearnerStores> LearnerStoresOn(PreferencesStore& store);
    WebServices(const WebServices&) = delete;
    WebServices& operator=(const WebServices&) = delete;

private:
    WebServices() = default;

    std::unique_ptr<RuntimeServices> services_;
};

}  // namespace Orvane

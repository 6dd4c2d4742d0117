#pragma once

#include "platform/core/RandomSource.h"
#include "platform/core/WallClock.h"
#include "platform/services/Analytics.h"
#include "platform/services/FileExchange.h"
#include "platform/services/LearnerStores.h"
#include "platform/services/PracticeHistory.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "platform/services/Speech.h"
#include "platform/services/StringCipher.h"
#include "platform/services/WebRequest.h"

#include <memory>

namespace Orvane {

// The services a runtime makes and owns for its life, installed into Services
// as one set once they are all made: a slot left empty keeps what is installed
// there (the audio device, the URL opener). The set it replaced comes back when
// it goes, after the parts are destroyed in reverse order of the fields below.
class RuntimeServices {
public:
    struct Parts {
        std::unique_ptr<Analytics> analytics;  // first made, last gone: the store may log
        std::unique_ptr<PreferencesStore> preferences;
        std::unique_ptr<LearnerStores> learnerStores;  // gone before the store it may keep its learners in
        std::unique_ptr<FileExchange> files;
        // The device store's own history (a learner's is installed by the app), gone before the store.
        std::unique_ptr<PracticeHistory> history;
        std::unique_ptr<ResourceReader> resources;
        std::unique_ptr<WallClock> clock;
        std::unique_ptr<RandomSource> random;
        std::unique_ptr<StringCipher> cipher;
        std::unique_ptr<WebRequest> webRequest;
        std::unique_ptr<Speech> speech;
    };

    explicit RuntimeServices(Parts parts);
    ~RuntimeServices();
    RuntimeServices(const RuntimeServices&) = delete;
    RuntimeServices& operator=(const RuntimeServices&) = delete;

private:
    Parts parts_;
    Services::Set previous_;
};

}  // namespace Orvane

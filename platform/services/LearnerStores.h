#pragma once

#include "platform/services/PracticeHistory.h"
#include "platform/services/PreferencesStore.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

// What a runtime keeps for one learner: a preferences store of its own (every
// key the app keeps for a child, under its usual name) and the practice history.
struct LearnerStore {
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<PracticeHistory> history;  // stored with `preferences`, goes before it

    LearnerStore() = default;
    LearnerStore(LearnerStore&&) = default;
    // The history may hold on to its store: it goes first.
    LearnerStore& operator=(LearnerStore&& other) noexcept {
        history.reset();
        preferences = std::move(other.preferences);
        history = std::move(other.history);
        return *this;
    }
};

// Where a runtime keeps its learners: natively one database file per learner in
// the data folder, on the web a key prefix of its own in localStorage.
class LearnerStores {
public:
    virtual ~LearnerStores() = default;

    // The learner's store, made empty when it does not exist yet. Ids are the
    // roster's own (short, [a-z0-9]), never text a user typed.
    virtual LearnerStore Open(std::string_view id) = 0;
    // Deletes that learner's whole store; false when it could not be deleted
    // (a store that does not exist is deleted). The store must not be open.
    virtual bool Remove(std::string_view id) = 0;
    // The ids that have a store, in any order.
    virtual std::vector<std::string> Ids() const = 0;
    // True for a key of the device's store that the runtime keeps for itself
    // (its learners' keys, its event log): no learner's, never moved or copied.
    virtual bool IsRuntimeKey(std::string_view) const { return false; }
};

}  // namespace Orvane

/*
 * Maps each learner to a key prefix in one shared store. Open, Remove and Ids all rely on the same
 * key layout, the fixed prefix, the id and a colon.
 */
#include "platform/services/PrefixedLearnerStores.h"

#include "platform/services/PrefixedPreferencesStore.h"
#include "platform/services/StoredPracticeHistory.h"

#include <set>
#include <utility>

namespace Orvane {

PrefixedLearnerStores::PrefixedLearnerStores(PreferencesStore& store,
                                             std::function<bool(std::string_view)> runtimeKey)
    : store_(store), runtimeKey_(std::move(runtimeKey)) {}

std::string PrefixedLearnerStores::Prefix(std::string_view id) {
    // The closing colon keeps ids apart: without it, the prefix of learner "a" would also match
    // the keys of learner "ab".
    return std::string(PREFIX) + std::string(id) + ":";
}

LearnerStore PrefixedLearnerStores::Open(std::string_view id) {
    LearnerStore opened;
    opened.preferences = std::make_unique<PrefixedPreferencesStore>(store_, Prefix(id));
    // Built on the heap object, whose address stays the same when the LearnerStore is moved out.
    opened.history = std::make_unique<StoredPracticeHistory>(*opened.preferences);
    return opened;
}

bool PrefixedLearnerStores::Remove(std::string_view id) {
    PrefixedPreferencesStore(store_, Prefix(id)).DeleteAll();
    return true;
}

std::vector<std::string> PrefixedLearnerStores::Ids() const {
    std::set<std::string> ids;
    for (const std::string& key : store_.Keys()) {
        if (!key.starts_with(PREFIX)) continue;
        // In "learner-a1:coins" the search starts at 8 and finds the colon at 10, so the id is
        // "a1". The set reduces a learner's many keys to one id.
        const std::size_t colon = key.find(':', PREFIX.size());
        if (colon != std::string::npos) ids.insert(key.substr(PREFIX.size(), colon - PREFIX.size()));
    }
    return {ids.begin(), ids.end()};
}

bool PrefixedLearnerStores::IsRuntimeKey(std::string_view key) const {
    return key.starts_with(PREFIX) || (runtimeKey_ && runtimeKey_(key));
}

}  // namespace Orvane

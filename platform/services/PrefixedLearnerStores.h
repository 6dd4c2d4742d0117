#pragma once

#include "platform/services/LearnerStores.h"

#include <functional>
#include <string>

namespace Orvane {

// Learners kept in one store beside the device's keys: learner "<id>" under
// the key prefix "learner-<id>:", the history as keys of its own there
// (StoredPracticeHistory). The web keeps its learners so in localStorage; the
// tests over a store in memory.
class PrefixedLearnerStores final : public LearnerStores {
public:
    // `runtimeKey` names the other keys the runtime keeps in the store for itself.
    explicit PrefixedLearnerStores(PreferencesStore& store,
                                   std::function<bool(std::string_view)> runtimeKey = {});

    LearnerStore Open(std::string_view id) override;
    bool Remove(std::string_view id) override;
    std::vector<std::string> Ids() const override;
    bool IsRuntimeKey(std::string_view key) const override;

    static constexpr std::string_view PREFIX = "learner-";
    static std::string Prefix(std::string_view id);

private:
    PreferencesStore& store_;
    std::function<bool(std::string_view)> runtimeKey_;
};

}  // namespace Orvane

#pragma once

#include "platform/services/LearnerStores.h"

#include <filesystem>

namespace Orvane {

// Each learner as a database file of its own in the data folder,
// "learner-<id>.db": the keys as in the device's store, the history as a
// table beside them (SqlitePracticeHistory). A damaged file is rescued as the
// device's store is (SqlitePreferencesStore::Open).
class SqliteLearnerStores final : public LearnerStores {
public:
    explicit SqliteLearnerStores(std::filesystem::path folder);

    LearnerStore Open(std::string_view id) override;
    bool Remove(std::string_view id) override;
    std::vector<std::string> Ids() const override;

    std::filesystem::path File(std::string_view id) const;

private:
    std::filesystem::path folder_;
};

}  // namespace Orvane

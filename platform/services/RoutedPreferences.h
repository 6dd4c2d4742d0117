#pragma once

#include "platform/services/PreferencesStore.h"

#include <functional>

namespace Orvane {

// The store the app sees when a device keeps several learners: each key goes
// either to the device's store (settings every learner shares) or to the
// current learner's store, by a rule given at construction; the app names
// every key as before and never knows which store holds it.
//
// Keys the rule calls reserved (the roster, a runtime's own bookkeeping) are
// read and written in the device store like shared ones, but Keys() leaves
// them out and DeleteAll keeps them: the app's "delete everything" deletes
// the learner's store and the shared settings, not the other learners.
//
// A transaction reaches both stores; each commits its own writes, so a crash
// between the two commits can keep one store's half of an action (the shared
// settings are never written together with a learner's progress).
class RoutedPreferences final : public PreferencesStore {
public:
    enum class Place { Learner, Device, Reserved };
    using Rule = std::function<Place(std::string_view key)>;

    RoutedPreferences(PreferencesStore& device, PreferencesStore& learner, Rule rule);

    // Sends the learner's keys to another store from now on. Not inside a transaction.
    void SetLearner(PreferencesStore& learner);
    PreferencesStore& Learner() const { return *learner_; }
    PreferencesStore& Device() const { return device_; }
    Place PlaceOf(std::string_view key) const { return rule_(key); }

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    std::optional<std::int32_t> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;
    // The learner's keys and the device's shared ones, in byte order.
    std::vector<std::string> Keys() const override;

    void Flush() override;
    void RetryPending() override;
    void BeginTransaction() override;
    bool CommitTransaction() override;

private:
    PreferencesStore& StoreOf(std::string_view key) const;

    PreferencesStore& device_;
    PreferencesStore* learner_;
    Rule rule_;
    int depth_ = 0;
};

}  // namespace Orvane

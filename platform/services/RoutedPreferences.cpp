/*
 * Each keyed call asks the rule for the key's place and passes the call to the one store that
 * place names. Whole-store calls reach both stores, the learner's first. The depth counter guards
 * the one thing that can change, which store is the learner's.
 */
#include "platform/services/RoutedPreferences.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace Orvane {

RoutedPreferences::RoutedPreferences(PreferencesStore& device, PreferencesStore& learner, Rule rule)
    : device_(device), learner_(&learner), rule_(std::move(rule)) {}

// Begin and commit must reach the same learner store; a switch between them would leave the old
// store open and commit one that never began.
void RoutedPreferences::SetLearner(PreferencesStore& learner) {
    assert(depth_ == 0);
    learner_ = &learner;
}

// Reserved falls through to the device store together with Device; only Keys and DeleteAll tell
// the two apart.
PreferencesStore& RoutedPreferences::StoreOf(std::string_view key) const {
    return rule_(key) == Place::Learner ? *learner_ : device_;
}

bool RoutedPreferences::HasKey(std::string_view key) const { return StoreOf(key).HasKey(key); }

void RoutedPreferences::DeleteKey(std::string_view key) { StoreOf(key).DeleteKey(key); }

void RoutedPreferences::DeleteAll() {
    BeginTransaction();
    learner_->DeleteAll();
    // Keys returns its own list, so deleting while looping does not disturb the walk.
    for (const std::string& key : device_.Keys())
        if (rule_(key) == Place::Device) device_.DeleteKey(key);
    CommitTransaction();
}

void RoutedPreferences::SetInt(std::string_view key, std::int32_t value) { StoreOf(key).SetInt(key, value); }

void RoutedPreferences::SetFloat(std::string_view key, float value) { StoreOf(key).SetFloat(key, value); }

void RoutedPreferences::SetString(std::string_view key, std::string_view value) {
    StoreOf(key).SetString(key, value);
}

std::optional<std::int32_t> RoutedPreferences::GetInt(std::string_view key) const {
    return StoreOf(key).GetInt(key);
}

std::optional<float> RoutedPreferences::GetFloat(std::string_view key) const {
    return StoreOf(key).GetFloat(key);
}

std::optional<std::string> RoutedPreferences::GetString(std::string_view key) const {
    return StoreOf(key).GetString(key);
}

std::vector<std::string> RoutedPreferences::Keys() const {
    std::vector<std::string> keys;
    // Filtering both lists by the rule hides a key that lies in the store it does not belong to.
    for (std::string& key : learner_->Keys())
        if (rule_(key) == Place::Learner) keys.push_back(std::move(key));
    for (std::string& key : device_.Keys())
        if (rule_(key) == Place::Device) keys.push_back(std::move(key));
    std::sort(keys.begin(), keys.end());
    return keys;
}

void RoutedPreferences::RetryPending() {
    learner_->RetryPending();
    device_.RetryPending();
}

void RoutedPreferences::Flush() {
    learner_->Flush();
    device_.Flush();
}

void RoutedPreferences::BeginTransaction() {
    ++depth_;
    learner_->BeginTransaction();
    device_.BeginTransaction();
}

bool RoutedPreferences::CommitTransaction() {
    if (depth_ > 0) --depth_;
    // Both commits run before the results are combined; joining the calls with && would leave the
    // device's transaction open after a failed learner commit.
    const bool learnerStored = learner_->CommitTransaction();
    const bool deviceStored = device_.CommitTransaction();
    return learnerStored && deviceStored;
}

}  // namespace Orvane

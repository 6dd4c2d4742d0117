#pragma once

namespace Orvane {

class PreferencesStore;

// The writes of one user action to the installed preferences store as one
// transaction (PreferencesStore::BeginTransaction): opened by the
// constructor, committed by Commit or at the end of the scope.
class PreferencesTransaction {
public:
    PreferencesTransaction();
    ~PreferencesTransaction();
    PreferencesTransaction(const PreferencesTransaction&) = delete;
    PreferencesTransaction& operator=(const PreferencesTransaction&) = delete;

    // Whether the writes are stored. Once only; the destructor then does nothing.
    bool Commit();

private:
    PreferencesStore& store_;
    bool open_ = true;
};

}  // namespace Orvane

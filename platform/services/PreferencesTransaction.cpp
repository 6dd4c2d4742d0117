/*
 * Ties a begin and commit pair on the installed preferences store to a scope.
 */
#include "platform/services/PreferencesTransaction.h"

#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

namespace Orvane {

PreferencesTransaction::PreferencesTransaction() : store_(Services::Preferences()) {
    store_.BeginTransaction();
}

PreferencesTransaction::~PreferencesTransaction() {
    if (open_) store_.CommitTransaction();
}

bool PreferencesTransaction::Commit() {
    // Cleared so that the destructor does not commit again, which could end an enclosing
    // transaction early.
    open_ = false;
    return store_.CommitTransaction();
}

}  // namespace Orvane

#pragma once

#include "platform/desktop/SqlitePreferencesStore.h"

#include <sqlite3.h>

namespace Orvane {

// The prepared statements of a SqlitePreferencesStore (prepared at opening).
struct SqlitePreferencesStore::Statements {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    sqlite3_stmt* keys = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {select, upsert, remove, removeAll, keys}) sqlite3_finalize(statement);
    }
};

}  // namespace Orvane

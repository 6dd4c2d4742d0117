/*
 * Collects the writes of a transaction as one map of changes plus a flag for a preceding
 * delete-all. Find answers for a single key and Apply for the whole key list, and both let a
 * change in the map win over the flag.
 */
#include "platform/services/PendingWrites.h"

#include <algorithm>

namespace Orvane {

void PendingWrites::Set(std::string_view key, Value value) {
    changes_.insert_or_assign(std::string(key), Change(std::move(value)));
}

void PendingWrites::Delete(std::string_view key) { changes_.insert_or_assign(std::string(key), Change()); }

void PendingWrites::DeleteAll() {
    // Earlier changes are void once everything is deleted; a Set made afterwards goes into the map
    // again and counts on top of the flag.
    changes_.clear();
    clearsAll_ = true;
}

const PendingWrites::Change* PendingWrites::Find(std::string_view key) const {
    // Static, so that the pointer handed out stays valid; it lets a caller tell "deleted here"
    // from null, which means "ask the store".
    static const Change DELETED;
    if (const auto it = changes_.find(key); it != changes_.end()) return &it->second;
    return clearsAll_ ? &DELETED : nullptr;
}

std::vector<std::string> PendingWrites::Apply(std::vector<std::string> stored) const {
    if (clearsAll_) stored.clear();
    std::sort(stored.begin(), stored.end());
    std::vector<std::string> keys;
    keys.reserve(stored.size() + changes_.size());
    // Both in byte order: a merge, where a pending change decides for its key.
    auto change = changes_.begin();
    // Stored a, c with b set and c deleted: a is kept, b goes in ahead of c, then c is dropped,
    // leaving a, b.
    for (std::string& key : stored) {
        for (; change != changes_.end() && change->first < key; ++change)
            if (change->second) keys.push_back(change->first);
        if (change != changes_.end() && change->first == key) {
            if (change->second) keys.push_back(std::move(key));
            ++change;
        } else {
            keys.push_back(std::move(key));
        }
    }
    // Changes that sort behind the last stored key, or all of them when nothing is stored.
    for (; change != changes_.end(); ++change)
        if (change->second) keys.push_back(change->first);
    return keys;
}

void PendingWrites::Clear() {
    changes_.clear();
    clearsAll_ = false;
}

}  // namespace Orvane

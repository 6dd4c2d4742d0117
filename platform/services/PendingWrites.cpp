#include "platform/services/PendingWrites.h"

namespace Orvane {

void PendingWrites::Set(std::string_view key, Value value) {
    changes_.insert_or_assign(std::string(key), Change(std::move(value)));
}

void PendingWrites::Delete(std::string_view key) { changes_.insert_or_assign(std::string(key), Change()); }

void PendingWrites::DeleteAll() {
    changes_.clear();
    clearsAll_ = true;
}

const PendingWrites::Change* PendingWrites::Find(std::string_view key) const {
    static const Change DELETED;
    if (const auto it = changes_.find(key); it != changes_.end()) return &it->second;
    return clearsAll_ ? &DELETED : nullptr;
}

void PendingWrites::Clear() {
    changes_.clear();
    clearsAll_ = false;
}

}  // namespace Orvane

#pragma once

#include "platform/services/PracticeHistory.h"

namespace Orvane {

// The history installed into Services for the whole run: the current
// learner's, whichever that is. Whoever holds the installed set keeps a
// valid pointer across switches.
class CurrentHistory final : public PracticeHistory {
public:
    void Set(PracticeHistory& history) { history_ = &history; }

    void Append(const PracticeRecord& record) override { history_->Append(record); }
    std::vector<PracticeRecord> Read() const override { return history_->Read(); }
    std::size_t Count() const override { return history_->Count(); }
    void Clear() override { history_->Clear(); }

private:
    PracticeHistory* history_ = nullptr;
};

}  // namespace Orvane

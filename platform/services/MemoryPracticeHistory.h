#pragma once

#include "platform/services/PracticeHistory.h"

namespace Orvane {

// A practice history in memory only: for tests, and for a runtime that keeps none.
class MemoryPracticeHistory final : public PracticeHistory {
public:
    void Append(const PracticeRecord& record) override { records_.push_back(record); }
    std::vector<PracticeRecord> Read() const override { return records_; }
    std::size_t Count() const override { return records_.size(); }
    void Clear() override { records_.clear(); }

private:
    std::vector<PracticeRecord> records_;
};

}  // namespace Orvane

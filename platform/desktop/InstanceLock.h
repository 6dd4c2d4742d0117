#pragma once

#include "platform/core/Result.h"

#include <filesystem>
#include <memory>

namespace Orvane {

// One running app per data folder: two on one store would both pay the daily
// gift. An advisory lock on a file in the folder, held while the object
// lives and let go by the system when the process ends, however it ends.
class InstanceLock {
public:
    static constexpr const char* FILE_NAME = "instance.lock";

    // An error naming the folder when another process holds it.
    static Result<std::unique_ptr<InstanceLock>> Take(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace Orvane

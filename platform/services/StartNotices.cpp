/*
 * Messages wait in one process-wide list; taking them leaves it empty, so each is handed out once.
 */
#include "platform/services/StartNotices.h"

#include <utility>

namespace Orvane {
namespace {

std::vector<std::string>& Pending() {
    static std::vector<std::string> pending;
    return pending;
}

}  // namespace

void StartNotices::Post(std::string message) { Pending().push_back(std::move(message)); }

std::vector<std::string> StartNotices::Take() { return std::exchange(Pending(), {}); }

}  // namespace Orvane

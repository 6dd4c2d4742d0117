#pragma once

#include "platform/scene/Cloneable.h"

#include <functional>
#include <string>

namespace Orvane {

// Fetches one text from the configuration server without blocking a frame:
// a step sequence polls the request once a frame until it answers or
// TIMEOUT_SECONDS have passed. Failures are logged; an answer longer than
// MAX_BYTES counts as a failure, so every runtime has the same limit.
class ConnectServer : public Cloneable<ConnectServer> {
public:
    static constexpr float TIMEOUT_SECONDS = 10.0f;
    static constexpr std::size_t MAX_BYTES = 64 * 1024;

    // Scene data.
    std::string rootUrl;
    std::string versionAPI;

    // onGetDataSuccess gets a non-empty answer; an error or an empty answer
    // is logged as "Error: GetDataFromServer - " and the fault. A new call
    // abandons the one before.
    void GetDataFromServer(const std::string& url, std::function<void(const std::string&)> onGetDataSuccess);
    bool IsWaiting() const { return waiting_; }

private:
    void Fail(const std::string& fault);

    bool waiting_ = false;
    int request_ = 0;
};

}  // namespace Orvane

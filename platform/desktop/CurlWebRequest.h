#pragma once

#include "platform/services/WebRequest.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace Orvane {

// WebRequest on libcurl's multi interface, with no thread of its own: Poll
// runs curl_multi_perform once, which never blocks (names are resolved on
// libcurl's own resolver thread), and finishes the requests that are done.
// Only http and https are fetched; every request has a total timeout, and
// an answer over MAX_BYTES is cut off and reported as an error.
class CurlWebRequest final : public WebRequest {
public:
    static constexpr std::size_t MAX_BYTES = 64 * 1024;
    static constexpr std::chrono::milliseconds DEFAULT_TIMEOUT{10000};

    explicit CurlWebRequest(std::chrono::milliseconds timeout = DEFAULT_TIMEOUT);
    // Abandons requests still in flight; their onDone never runs.
    ~CurlWebRequest() override;
    CurlWebRequest(const CurlWebRequest&) = delete;
    CurlWebRequest& operator=(const CurlWebRequest&) = delete;

    void Get(std::string_view url, Callback onDone) override;
    void Poll() override;

    // One request in flight (public for libcurl's write callback).
    struct Transfer;

private:
    void Finish(void* easy, int code);

    void* multi_;
    std::chrono::milliseconds timeout_;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace Orvane

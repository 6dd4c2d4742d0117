/*
 * Runs HTTP transfers on a libcurl multi handle without threads. Get prepares an easy handle and
 * stores its Transfer under it, Poll moves all transfers along, and Finish takes a completed one
 * out of the map and reports its body or error. Receive collects the body in between, so a
 * transfer makes progress only while Poll is being called.
 */
#include "platform/desktop/CurlWebRequest.h"

#include <curl/curl.h>

#include <utility>

namespace Orvane {

struct CurlWebRequest::Transfer {
    std::string url;
    Callback onDone;
    std::string body;
    bool tooLarge = false;
};

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

// Returning less than was offered makes libcurl stop the transfer with CURLE_WRITE_ERROR.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* target) {
    auto* transfer = static_cast<CurlWebRequest::Transfer*>(target);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never grows past the limit even when the server
    // announced no length.
    if (transfer->body.size() + bytes > CurlWebRequest::MAX_BYTES) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

}  // namespace

CurlWebRequest::CurlWebRequest(std::chrono::milliseconds timeout)
    : multi_(curl_multi_init()), timeout_(timeout) {}

CurlWebRequest::~CurlWebRequest() {
    // Easy handles are detached and freed before the multi handle they belong to. Pending requests
    // are dropped without calling onDone.
    for (auto& [easy, transfer] : transfers_) {
        curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(easy));
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
    curl_multi_cleanup(Multi(multi_));
}

void CurlWebRequest::Get(std::string_view url, Callback onDone) {
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::string(url);
    transfer->onDone = std::move(onDone);
    CURL* easy = curl_easy_init();
    if (!easy || !multi_) {
        if (easy) curl_easy_cleanup(easy);
        if (transfer->onDone) transfer->onDone(Error{transfer->url + ": cannot start a request"});
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Other schemes, such as file, end in an error.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl's timeouts from using signals, which are unsafe in a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_.count()));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(MAX_BYTES));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    // The raw pointer stays valid when the unique_ptr moves into the map, because the Transfer
    // itself does not move.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_multi_add_handle(Multi(multi_), easy);
    transfers_.emplace(easy, std::move(transfer));
}

void CurlWebRequest::Poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int queued = 0;
    // Finish frees the handle and with it the message, so the result is passed by value and the
    // message is not touched again.
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued))
        if (message->msg == CURLMSG_DONE) Finish(message->easy_handle, message->data.result);
}

void CurlWebRequest::Finish(void* easy, int code) {
    auto found = transfers_.find(easy);
    if (found == transfers_.end()) return;
    // Taken out of the map before onDone runs, so the callback can start another Get without
    // disturbing this entry.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    long status = 0;
    // The status has to be read before cleanup frees the handle.
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(easy));
    curl_easy_cleanup(static_cast<CURL*>(easy));
    if (!transfer->onDone) return;

    const auto result = static_cast<CURLcode>(code);
    // Size comes first because a transfer stopped by Receive ends as a plain write error, which
    // would hide the cause. Redirects are not followed, so a 302 is reported as an HTTP error.
    if (transfer->tooLarge || result == CURLE_FILESIZE_EXCEEDED)
        transfer->onDone(
            Error{transfer->url + ": answer larger than " + std::to_string(MAX_BYTES / 1024) + " KiB"});
    else if (result != CURLE_OK)
        transfer->onDone(Error{transfer->url + ": " + curl_easy_strerror(result)});
    else if (status < 200 || status > 299)
        transfer->onDone(Error{transfer->url + ": HTTP " + std::to_string(status)});
    else
        transfer->onDone(std::move(transfer->body));
}

}  // namespace Orvane

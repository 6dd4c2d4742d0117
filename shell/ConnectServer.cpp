/*
 * Runs a web request as a sequence that looks for the answer frame by frame. The request's
 * callback writes into a shared box and the loop reads that box, so the callback never touches the
 * component. The counter request_ tells a loop whether a newer call has replaced it.
 */
#include "shell/ConnectServer.h"

#include "platform/core/Log.h"
#include "platform/core/Result.h"
#include "platform/scene/Sequence.h"
#include "platform/scene/Stage.h"
#include "platform/services/Services.h"
#include "platform/services/WebRequest.h"

#include <memory>
#include <optional>

namespace Orvane {

void ConnectServer::GetDataFromServer(const std::string& url,
                                      std::function<void(const std::string&)> onGetDataSuccess) {
    const int request = ++request_;
    waiting_ = true;
    // The answer may come after this component is gone (the browser calls
    // back on its own) or after it gave up: it then lands in a box nobody reads.
    auto answer = std::make_shared<std::optional<Result<std::string>>>();
    Services::Web().Get(url, [answer](Result<std::string> result) { answer->emplace(std::move(result)); });
    const double started = GetStage() ? GetStage()->Clock().UnscaledTime() : 0.0;
    StartSequence(
        Sequence().Loop(0.0f, [this, request, answer, started, url, done = std::move(onGetDataSuccess)] {
            // Ends an abandoned loop without touching waiting_, which by now belongs to the newer
            // request.
            if (request != request_) return false;
            Services::Web().Poll();
            // The box is looked at before the clock, so an answer found at 10.2 s still counts; if
            // the box is empty at that moment, the request fails.
            if (!answer->has_value()) {
                const double now = GetStage() ? GetStage()->Clock().UnscaledTime() : started;
                if (now - started < TIMEOUT_SECONDS) return true;
                Fail(url + ": no answer in " + std::to_string(static_cast<int>(TIMEOUT_SECONDS)) + " s");
                return false;
            }
            const Result<std::string>& result = **answer;
            if (!result)
                Fail(result.ErrorMessage());
            else if (result->empty())
                Fail(url + ": empty answer");
            else if (result->size() > MAX_BYTES)
                Fail(url + ": answer larger than " + std::to_string(MAX_BYTES / 1024) + " KiB");
            else {
                // Cleared before done runs, since done may start another request, which sets it
                // again.
                waiting_ = false;
                if (done) done(*result);
            }
            return false;
        }));
}

void ConnectServer::Fail(const std::string& fault) {
    waiting_ = false;
    Log("Error: GetDataFromServer - " + fault);
}

}  // namespace Orvane

/*
 * Sends GET requests through the page's fetch and hands the answers back to C++ by number. Get
 * parks the callback in a map and starts the fetch; when that settles, the page stores the encoded
 * text and calls OrvaneWebRequestFinished, which copies the bytes out and runs the callback. The
 * length must be read before the bytes are taken, because taking deletes the page's copy.
 */
#include "platform/web/WebFetchRequest.h"

#include <emscripten.h>

#include <map>
#include <string>
#include <utility>

namespace Orvane {
namespace {

// Requests waiting for their answer, by the number the page knows them by.
std::map<int, WebRequest::Callback>& Pending() {
    static std::map<int, WebRequest::Callback> pending;
    return pending;
}

// clang-format off
// Fetches url and reports to OrvaneWebRequestFinished(request, ok); the body
// or the error text waits on the page for JsTakeAnswer.
EM_JS(void, JsFetch, (int request, const char* url), {
    var address = UTF8ToString(url);
    var answers = Module.orvaneAnswers || (Module.orvaneAnswers = new Map());
    var finish = function(ok, text) {
        // UTF-8 bytes are stored so that the length matches what C++ must allocate: "é" is one
        // character but two bytes.
        answers.set(request, new TextEncoder().encode(text));
        Module._OrvaneWebRequestFinished(request, ok ? 1 : 0);
    };
    fetch(address, { cache: "no-store" })
        .then(function(response) {
            return response.text().then(function(body) {
                // fetch also resolves for error statuses, so a 404 ends here as a failure whose
                // text is the address and "HTTP 404"; its body is dropped.
                if (response.ok) finish(true, body);
                else finish(false, address + ": HTTP " + response.status);
            });
        })
        .catch(function(error) { finish(false, address + ": " + error); });
});

EM_JS(int, JsAnswerLength, (int request), { return Module.orvaneAnswers.get(request).length; });

EM_JS(void, JsTakeAnswer, (int request, char* out), {
    HEAPU8.set(Module.orvaneAnswers.get(request), out);
    Module.orvaneAnswers.delete(request);
});
// clang-format on

}  // namespace

void WebFetchRequest::Get(std::string_view url, Callback onDone) {
    static int lastRequest = 0;
    const int request = ++lastRequest;
    Pending().emplace(request, std::move(onDone));
    JsFetch(request, std::string(url).c_str());
}

}  // namespace Orvane

extern "C" EMSCRIPTEN_KEEPALIVE void OrvaneWebRequestFinished(int request, int ok) {
    using namespace Orvane;
    auto found = Pending().find(request);
    if (found == Pending().end()) return;
    WebRequest::Callback onDone = std::move(found->second);
    // Removed before the callback runs, so a callback that calls Get again meets a map without
    // this entry.
    Pending().erase(found);
    std::string text(static_cast<std::size_t>(JsAnswerLength(request)), '\0');
    JsTakeAnswer(request, text.data());
    if (!onDone) return;
    if (ok)
        onDone(std::move(text));
    else
        onDone(Error{std::move(text)});
}

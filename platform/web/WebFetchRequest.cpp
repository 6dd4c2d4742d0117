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
// (as UTF-8) or the error text waits on the page for JsTakeAnswer. The body
// is read piece by piece and abandoned past maxBytes, before anything is
// decoded: neither a long answer nor a small compressed one that unpacks to
// gigabytes is ever held, or decoded, whole.
EM_JS(void, JsFetch, (int request, const char* url, int maxBytes), {
    var address = UTF8ToString(url);
    var answers = Module.orvaneAnswers || (Module.orvaneAnswers = new Map());
    var finish = function(ok, bytes) {
        answers.set(request, bytes);
        Module._OrvaneWebRequestFinished(request, ok ? 1 : 0);
    };
    var fail = function(text) { finish(false, new TextEncoder().encode(text)); };
    fetch(address, { cache: "no-store" })
        .then(function(response) {
            var reader = response.body.getReader();
            if (!response.ok) {
                reader.cancel().catch(function() {});
                fail(address + ": HTTP " + response.status);
                return;
            }
            var pieces = [];
            var length = 0;
            var next = function() {
                return reader.read().then(function(piece) {
                    if (piece.done) {
                        var body = new Uint8Array(length);
                        var at = 0;
                        pieces.forEach(function(part) { body.set(part, at); at += part.length; });
                        // Decoded as response.text() would: a byte-order mark dropped, bad bytes replaced.
                        finish(true, new TextEncoder().encode(new TextDecoder().decode(body)));
                        return;
                    }
                    length += piece.value.length;
                    if (length > maxBytes) {
                        reader.cancel().catch(function() {});
                        fail(address + ": answer larger than " + Math.floor(maxBytes / 1024) + " KiB");
                        return;
                    }
                    pieces.push(piece.value);
                    return next();
                });
            };
            return next();
        })
        .catch(function(error) { fail(address + ": " + error); });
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
    JsFetch(request, std::string(url).c_str(), static_cast<int>(MAX_BYTES));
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

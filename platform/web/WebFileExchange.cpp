/*
 * Moves files between the module and the browser page. Saving is synchronous: the bytes become a
 * Blob, and a click on a temporary link starts the download. Picking is asynchronous: the callback
 * waits in a map under a number, the page stores the file's bytes or an error text under the same
 * number, and the exported function then copies them into a string and runs the callback.
 */
#include "platform/web/WebFileExchange.h"

#include <emscripten.h>

#include <map>
#include <string>
#include <utility>

namespace Orvane {
namespace {

using Done = std::function<void(Result<std::string>)>;

// Picks waiting for their file, by the number the page knows them by.
std::map<int, Done>& Pending() {
    static std::map<int, Done> pending;
    return pending;
}

// clang-format off
EM_JS(int, JsDownload, (const char* name, const char* bytes, int length), {
    try {
        // slice copies the bytes out of the heap, so the download does not depend on the caller's
        // buffer after the return.
        var blob = new Blob([HEAPU8.slice(bytes, bytes + length)], { type: "application/octet-stream" });
        var link = document.createElement("a");
        link.href = URL.createObjectURL(blob);
        link.download = UTF8ToString(name);
        document.body.appendChild(link);
        link.click();
        link.remove();
        // The click only starts the download; the URL stays valid for 60 seconds so the browser
        // can still read the Blob.
        setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
        return 1;
    } catch (e) {
        console.log("WebFileExchange: the download failed: " + e);
        return 0;
    }
});

// Opens the file dialog; the file's bytes (or an error text) wait on the page
// for JsTakePicked, and OrvaneFilePicked(pick, ok) tells the module.
EM_JS(void, JsPick, (int pick, const char* extension, int maxBytes), {
    var picked = Module.orvanePicked || (Module.orvanePicked = new Map());
    var finish = function(ok, bytes) {
        // Stored before the call, because OrvaneFilePicked reads and removes the entry while it
        // runs.
        picked.set(pick, bytes);
        Module._OrvaneFilePicked(pick, ok ? 1 : 0);
    };
    var fail = function(text) { finish(false, new TextEncoder().encode(text)); };
    var input = document.createElement("input");
    input.type = "file";
    input.accept = UTF8ToString(extension);
    input.style.display = "none";
    input.addEventListener("change", function() {
        var file = input.files && input.files[0];
        input.remove();
        if (!file) { fail("no file picked"); return; }
        // Checked before reading, so an oversized file is never loaded; one of exactly maxBytes
        // passes.
        if (file.size > maxBytes) { fail(file.name + ": too large"); return; }
        file.arrayBuffer().then(function(buffer) { finish(true, new Uint8Array(buffer)); },
                                function(error) { fail(file.name + ": " + error); });
    });
    input.addEventListener("cancel", function() { input.remove(); fail("no file picked"); });
    document.body.appendChild(input);
    input.click();
});

EM_JS(int, JsPickedLength, (int pick), { return Module.orvanePicked.get(pick).length; });

EM_JS(void, JsTakePicked, (int pick, char* out), {
    HEAPU8.set(Module.orvanePicked.get(pick), out);
    Module.orvanePicked.delete(pick);
});
// clang-format on

}  // namespace

Result<std::string> WebFileExchange::Save(std::string_view fileName, std::string_view bytes) {
    const std::string name(fileName);
    // A 1 means that the click raised no exception, not that the file reached the disk.
    if (!JsDownload(name.c_str(), bytes.data(), static_cast<int>(bytes.size())))
        return Error{"the browser refused the download of " + name};
    return name;
}

void WebFileExchange::Pick(std::string_view extension, std::string_view, Done done) {
    static int lastPick = 0;
    const int pick = ++lastPick;
    Pending().emplace(pick, std::move(done));
    // The temporary string may die after this call: JsPick decodes the extension before it
    // returns.
    JsPick(pick, std::string(extension).c_str(), MAX_BYTES);
}

}  // namespace Orvane

extern "C" EMSCRIPTEN_KEEPALIVE void OrvaneFilePicked(int pick, int ok) {
    using namespace Orvane;
    auto found = Pending().find(pick);
    if (found == Pending().end()) return;
    Done done = std::move(found->second);
    // Erased before the callback runs, so a repeated report for this number is ignored and the
    // callback may start another pick.
    Pending().erase(found);
    std::string bytes(static_cast<std::size_t>(JsPickedLength(pick)), '\0');
    JsTakePicked(pick, bytes.data());
    // Tested only after JsTakePicked, so the page's entry is released even without a callback.
    if (!done) return;
    if (ok)
        done(std::move(bytes));
    else
        done(Error{std::move(bytes)});
}

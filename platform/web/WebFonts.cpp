/*
 * Loads the font files found in /fonts into the page and raises a flag once none is pending;
 * LoadPackagedFonts starts this and PackagedFontsSettled polls the flag.
 */
#include "platform/web/WebFonts.h"

#include <emscripten.h>

namespace Orvane {
namespace {

// clang-format off
EM_JS(void, JsLoadFonts, (), {
    var folder = "/fonts";
    var files = FS.analyzePath(folder).exists ? FS.readdir(folder).filter(function(f) {
        var name = f.toLowerCase();
        return name.endsWith(".ttf") || name.endsWith(".woff2");
    }) : [];
    Module.orvaneFontsSettled = false;
    var loads = files.map(function(file) {
        var weight = /bold/i.test(file) ? "700" : "400";
        var face = new FontFace("Orvane", FS.readFile(folder + "/" + file), { weight: weight });
        // A failed load is logged and counts as done, so one bad file can't keep Promise.all from
        // settling; an empty list settles as well.
        return face.load().then(function(loaded) { document.fonts.add(loaded); },
                                function(error) { console.log("WebFonts: " + folder + "/" + file + ": " + error); });
    });
    Promise.all(loads).then(function() { Module.orvaneFontsSettled = true; });
});

EM_JS(int, JsFontsSettled, (), { return Module.orvaneFontsSettled ? 1 : 0; });
// clang-format on

}  // namespace

void LoadPackagedFonts() { JsLoadFonts(); }

bool PackagedFontsSettled() { return JsFontsSettled() != 0; }

}  // namespace Orvane

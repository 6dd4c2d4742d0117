#pragma once

namespace Orvane {

// Registers the packaged font files of "/fonts" (TTF or WOFF2) with the page as the family
// "Orvane" ("Bold" in a file name marks the bold weight), the family WebCanvas
// draws with. Loading finishes asynchronously.
void LoadPackagedFonts();
// Whether every packaged font has loaded (or failed, which is logged): text
// measured before then would use a stand-in font.
bool PackagedFontsSettled();

}  // namespace Orvane

/*
 * Turns text into glyphs and their total advance once, then hands out the stored run on later
 * calls. Find marks an entry as used; EndFrame drops the unmarked ones and clears the marks, so it
 * belongs after a frame's last Find.
 */
#include "platform/desktop/TextRunCache.h"

#include <cstring>
#include <utility>

namespace Orvane {

// The size bytes and the weight letter have a fixed length, so the text after them cannot be
// mistaken for either.
std::string TextRunCache::KeyOf(std::string_view text, bool bold, float size) {
    std::string key(sizeof size + 1, '\0');
    std::memcpy(key.data(), &size, sizeof size);
    key[sizeof size] = bold ? 'b' : 'r';
    key.append(text);
    return key;
}

// A hit never looks at cr, so bold and size must describe its selected font. The reference holds
// until EndFrame erases the entry.
const TextRunCache::Run& TextRunCache::Find(cairo_t* cr, std::string_view text, bool bold, float size) {
    std::string key = KeyOf(text, bold, size);
    auto found = runs_.find(key);
    if (found == runs_.end()) {
        // A failed conversion is kept too, as an empty run with advance 0.
        Entry entry;
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
        if (cairo_scaled_font_text_to_glyphs(font, 0.0, 0.0, text.data(), static_cast<int>(text.size()),
                                             &glyphs, &count, nullptr, nullptr,
                                             nullptr) == CAIRO_STATUS_SUCCESS) {
            entry.run.glyphs.assign(glyphs, glyphs + count);
            cairo_text_extents_t extents;
            cairo_scaled_font_glyph_extents(font, glyphs, count, &extents);
            entry.run.advance = extents.x_advance;
        }
        cairo_glyph_free(glyphs);
        found = runs_.emplace(std::move(key), std::move(entry)).first;
    }
    found->second.used = true;
    return found->second.run;
}

void TextRunCache::EndFrame() {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (std::exchange(it->second.used, false))
            ++it;
        else
            it = runs_.erase(it);
    }
}

}  // namespace Orvane

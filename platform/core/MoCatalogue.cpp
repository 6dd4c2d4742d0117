/*
 * Turns the bytes of a catalogue into a map from msgid to its translated forms. Parse finds the
 * byte order from the magic number, checks the header, then walks two parallel descriptor tables,
 * originals and translations, and copies the strings it keeps. A read outside the bytes fails the
 * whole parse. The entry with the empty msgid becomes header_, whose Plural-Forms field gives the
 * rule FindPlural uses to pick a form.
 */
#include "platform/core/MoCatalogue.h"

#include <cstdint>

namespace Orvane {
namespace {

constexpr std::uint32_t MAGIC = 0x950412deU;
constexpr std::uint32_t MAGIC_SWAPPED = 0xde120495U;

// Reads 32-bit words of either byte order, refusing anything past the end.
class Words {
public:
    Words(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    bool Read(std::size_t offset, std::uint32_t& value) const {
        // The offset is compared first because the subtraction is unsigned and would wrap for an
        // offset past the end.
        if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(bytes_.data() + offset);
        value = swapped_ ? (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                               (std::uint32_t(p[2]) << 8) | p[3]
                         : (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) |
                               (std::uint32_t(p[1]) << 8) | p[0];
        return true;
    }
    // The string of descriptor i in the table at `table` (length, then offset).
    bool String(std::uint32_t table, std::uint32_t i, std::string_view& out) const {
        std::uint32_t length = 0, offset = 0;
        // Each descriptor takes 8 bytes: with the table at 28, descriptor 2 has its length at 44
        // and its offset at 48.
        const std::size_t at = std::size_t(table) + std::size_t(i) * 8;
        if (!Read(at, length) || !Read(at + 4, offset)) return false;
        if (offset > bytes_.size() || bytes_.size() - offset < length) return false;
        out = bytes_.substr(offset, length);
        return true;
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

// Yields at least one form, even for an empty text; "a\0b" gives "a" and "b".
std::vector<std::string> SplitForms(std::string_view text) {
    std::vector<std::string> forms;
    std::size_t start = 0;
    for (std::size_t nul = text.find('\0'); nul != std::string_view::npos; nul = text.find('\0', start)) {
        forms.emplace_back(text.substr(start, nul - start));
        start = nul + 1;
    }
    forms.emplace_back(text.substr(start));
    return forms;
}

}  // namespace

Result<MoCatalogue> MoCatalogue::Parse(std::string_view bytes) {
    std::uint32_t magic = 0;
    // The first word is read as little-endian; finding the swapped value means the file is
    // big-endian, and the later reads follow that.
    if (!Words(bytes, false).Read(0, magic) || (magic != MAGIC && magic != MAGIC_SWAPPED))
        return Error{"not a compiled message catalogue (no .mo magic number)"};
    const Words words(bytes, magic == MAGIC_SWAPPED);
    std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
    if (!words.Read(4, revision) || !words.Read(8, count) || !words.Read(12, originals) ||
        !words.Read(16, translations))
        return Error{"message catalogue header cut short"};
    // Only the upper half, the major revision, must be 0: revision 1 passes, 65536 is refused.
    if ((revision >> 16) != 0)
        return Error{"message catalogue of unknown revision " + std::to_string(revision)};

    MoCatalogue catalogue;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string_view original, translation;
        if (!words.String(originals, i, original) || !words.String(translations, i, translation))
            return Error{"message catalogue entry " + std::to_string(i) + " lies outside the file"};
        if (original.empty()) {
            catalogue.header_ = std::string(translation);
            continue;
        }
        // A plural entry's original is "singular\0plural"; it is looked up by the singular.
        const std::string_view key = original.substr(0, original.find('\0'));
        // A repeated key keeps its last translation.
        catalogue.entries_[std::string(key)] = SplitForms(translation);
    }
    // Has to come after the loop, which fills header_.
    catalogue.plural_ = PluralRule::Parse(catalogue.Header("Plural-Forms"));
    return catalogue;
}

const std::string* MoCatalogue::Find(std::string_view msgid) const {
    const auto found = entries_.find(std::string(msgid));
    // An untranslated entry is stored with an empty form and treated as missing here. The pointer
    // leads into the map, so it must not be used once the catalogue is gone.
    if (found == entries_.end() || found->second.empty() || found->second.front().empty()) return nullptr;
    return &found->second.front();
}

const std::string* MoCatalogue::FindPlural(std::string_view msgid, unsigned long n) const {
    const auto found = entries_.find(std::string(msgid));
    if (found == entries_.end()) return nullptr;
    const unsigned long index = plural_.Index(n);
    // The rule may choose a form the entry does not have; that too counts as no translation.
    if (index >= found->second.size() || found->second[index].empty()) return nullptr;
    return &found->second[index];
}

std::size_t MoCatalogue::TranslatedCharacters() const {
    std::size_t count = 0;
    // Skips UTF-8 continuation bytes, so the two bytes of "é" count as one character.
    for (const auto& [msgid, forms] : entries_)
        if (!forms.empty())
            for (unsigned char byte : forms.front()) count += (byte & 0xC0) != 0x80;  // UTF-8 lead bytes
    return count;
}

std::string MoCatalogue::Header(std::string_view field) const {
    // The colon is part of the match, so "Plural" does not find "Plural-Forms".
    const std::string prefix = std::string(field) + ":";
    std::size_t start = 0;
    while (start < header_.size()) {
        std::size_t end = header_.find('\n', start);
        if (end == std::string::npos) end = header_.size();
        const std::string_view line = std::string_view(header_).substr(start, end - start);
        if (line.substr(0, prefix.size()) == prefix) {
            std::string_view value = line.substr(prefix.size());
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        start = end + 1;
    }
    return {};
}

}  // namespace Orvane

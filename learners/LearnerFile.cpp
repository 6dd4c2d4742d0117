/*
 * Turns a learner's name, picture, stored keys and lessons into a text file and back. Each line is
 * a tag and its escaped fields, between a header with the version and a closing checksum. Read
 * checks header, version and checksum before it parses a line, and one bad line rejects the whole
 * file, so a caller gets either a complete LearnerFile or an error.
 */
#include "learners/LearnerFile.h"

#include "platform/core/NumberText.h"
#include "platform/core/PercentText.h"
#include "platform/services/PracticeRecordText.h"
#include "platform/services/Services.h"
#include "platform/services/StringCipher.h"
#include "platform/services/Translation.h"

#include <optional>

namespace Orvane {
namespace {

constexpr std::string_view CHECKSUM = "md5 ";
// Control bytes, space and DEL: a key or text stays one field of one line.
bool Reserved(unsigned char byte) { return byte <= 0x20 || byte == 0x7f; }

std::string Escape(std::string_view text) {
    std::string escaped;
    PercentText::Append(escaped, text, Reserved);
    return escaped;
}

std::optional<std::string> Unescape(std::string_view text) { return PercentText::Read(text); }

std::string Damaged() { return Tr("This learner file is damaged. Nothing was added."); }

// Splits "tag rest" at the first space.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
    // Without a space the rest is empty. An empty name is written as "name " and reads back as
    // empty.
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return {line, {}};
    return {line.substr(0, space), line.substr(space + 1)};
}

// One line of the body into the file; false when it does not read.
bool ReadLine(std::string_view line, LearnerFile& file) {
    const auto [tag, rest] = Split(line);
    if (tag == "name" || tag == "picture") {
        // A repeated name or picture line replaces the earlier one, whereas lessons and keys add
        // up.
        std::optional<std::string> text = Unescape(rest);
        if (!text) return false;
        (tag == "name" ? file.name : file.picture) = std::move(*text);
        return true;
    }
    if (tag == "lesson") {
        std::optional<std::string> text = Unescape(rest);
        if (!text) return false;
        Result<PracticeRecord> lesson = PracticeRecordText::Read(*text);
        if (!lesson) return false;
        file.lessons.push_back(std::move(lesson).Value());
        return true;
    }
    // What remains are key lines of three fields: "i stars 5" gives tag "i", key "stars" and value
    // "5". Splitting at the first space works because Escape leaves no space inside a key.
    const auto [escapedKey, value] = Split(rest);
    std::optional<std::string> key = Unescape(escapedKey);
    if (!key) return false;
    if (tag == "i") {
        const std::optional<std::int32_t> number = NumberText::ParseInt32(value);
        if (!number) return false;
        file.keys.emplace_back(std::move(*key), *number);
    } else if (tag == "f") {
        const std::optional<double> real = NumberText::ParseDouble(value);
        if (!real) return false;
        file.keys.emplace_back(std::move(*key), static_cast<float>(*real));
    } else if (tag == "s") {
        std::optional<std::string> text = Unescape(value);
        if (!text) return false;
        file.keys.emplace_back(std::move(*key), std::move(*text));
    } else {
        // An unknown tag fails the file, so a new kind of line calls for a higher VERSION; older
        // readers then ask for an update instead of reporting damage.
        return false;
    }
    return true;
}

}  // namespace

std::string LearnerFile::Write() const {
    std::string text = std::string(MAGIC) + " " + NumberText::FormatInt(VERSION) + "\n";
    text += "name " + Escape(name) + "\n";
    text += "picture " + Escape(picture) + "\n";
    for (const auto& [key, value] : keys) {
        if (const auto* number = std::get_if<std::int32_t>(&value))
            text += "i " + Escape(key) + " " + NumberText::FormatInt(*number) + "\n";
        else if (const auto* real = std::get_if<float>(&value))
            // Through double: every float, the special ones too, reads back exactly.
            text += "f " + Escape(key) + " " + NumberText::FormatDouble(*real) + "\n";
        else
            text += "s " + Escape(key) + " " + Escape(std::get<std::string>(value)) + "\n";
    }
    for (const PracticeRecord& lesson : lessons)
        text += "lesson " + Escape(PracticeRecordText::Write(lesson)) + "\n";
    // The checksum is taken over everything written so far, including the newline before it, so
    // this must stay the last line added.
    text += std::string(CHECKSUM) + Services::Cipher().Md5Hex(text) + "\n";
    return text;
}

Result<LearnerFile> LearnerFile::Read(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find('\n');
    const auto [magic, version] = Split(bytes.substr(0, headerEnd));
    if (headerEnd == std::string_view::npos || magic != MAGIC)
        return Error{Tr("This is not a learner file.")};
    const std::optional<std::int32_t> number = NumberText::ParseInt32(version);
    if (!number) return Error{Damaged()};
    // Tested before the checksum and the lines, since a later version may lay those out
    // differently and would otherwise be reported as damaged.
    if (*number > VERSION)
        return Error{Tr("This learner file comes from a newer version of the app. Update the app first.")};
    if (*number < 1) return Error{Damaged()};

    // The last line is the checksum of everything before it.
    if (!bytes.ends_with('\n')) return Error{Damaged()};
    // Starts at the byte before the final newline, to find the one that ends the line above. A
    // file with nothing but its header has none and is refused.
    const std::size_t lastLine = bytes.rfind('\n', bytes.size() - 2);
    if (lastLine == std::string_view::npos) return Error{Damaged()};
    const std::string_view body = bytes.substr(0, lastLine + 1);
    // The 2 stands for the two newlines around the checksum line. With 100 bytes and lastLine at
    // 62, the body is the first 63 bytes and the checksum the 36 from 63 to 98.
    const std::string_view checksum = bytes.substr(lastLine + 1, bytes.size() - lastLine - 2);
    if (checksum != std::string(CHECKSUM) + Services::Cipher().Md5Hex(body)) return Error{Damaged()};

    LearnerFile file;
    for (std::size_t start = headerEnd + 1; start < body.size();) {
        // Always finds a newline, because the body was cut just after one. A body of the header
        // alone skips the loop and gives a file with default fields.
        const std::size_t end = body.find('\n', start);
        if (!ReadLine(body.substr(start, end - start), file)) return Error{Damaged()};
        start = end + 1;
    }
    return file;
}

}  // namespace Orvane

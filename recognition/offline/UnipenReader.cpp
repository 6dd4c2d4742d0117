/*
 * Turns UNIPEN text into timed digits, one line at a time. Parse cuts the text into lines and
 * hands them to a parser that remembers whether the pen is down and at what time the current or
 * next stroke begins. Keyword lines change that state, and coordinate lines add a point to the
 * newest stroke of the newest digit. The first line that does not fit ends the parse, and no
 * digits are returned.
 */
#include "recognition/offline/UnipenReader.h"

#include "platform/core/NumberText.h"
#include "recognition/TextFile.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Orvane {
namespace {

// Whitespace-separated words of one line, read in order.
class Words {
public:
    explicit Words(std::string_view line) : line_(line) {}

    // Carriage returns count as blanks, so lines ending in \r\n read the same. The word is a view
    // into the caller's text, not a copy.
    bool Next(std::string_view& word) {
        const size_t begin = line_.find_first_not_of(" \t\r");
        if (begin == std::string_view::npos) return false;
        const size_t end = line_.find_first_of(" \t\r", begin);
        word = line_.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        line_.remove_prefix(end == std::string_view::npos ? line_.size() : end);
        return true;
    }

    template <typename Number>
    bool Next(Number& value) {
        std::string_view word;
        if (!Next(word)) return false;
        const auto [stop, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
        // The whole word must be used up, so "12a" is refused rather than read as 12.
        return failure == std::errc() && stop == word.data() + word.size();
    }

    // The recordings hold whole numbers, read as such; other forms take the
    // general parser (the web build's library has no from_chars for floats).
    // NaN, infinities and values beyond MAX_VALUE are refused.
    bool Next(float& value) {
        std::string_view word;
        int whole = 0;
        if (!Next(word)) return false;
        const auto [stop, failure] = std::from_chars(word.data(), word.data() + word.size(), whole);
        const bool isWhole = failure == std::errc() && stop == word.data() + word.size();
        // An integer too large for int is not whole by this test either; it goes to the general
        // parser and then meets the limit below.
        const std::optional<float> parsed =
            isWhole ? std::optional<float>(static_cast<float>(whole)) : NumberText::ParseFloat(word);
        // Written as a negated "at most" because every comparison with NaN is false, which makes
        // NaN fail here too.
        if (!parsed || !(std::fabs(*parsed) <= UnipenReader::MAX_VALUE)) return false;
        value = *parsed;
        return true;
    }

private:
    std::string_view line_;
};

class DigitParser {
public:
    std::vector<UnipenReader::Digit> digits;

    // False with `error` set when the line does not fit where it stands.
    bool Take(std::string_view line, std::string& error) {
        Words in(line);
        std::string_view word;
        // Blank lines are accepted anywhere, even inside a stroke.
        if (!in.Next(word)) return true;
        if (word == ".SEGMENT") return StartDigit();
        if (word == ".COMMENT") return Name(in, error);
        if (word == ".PEN_DOWN") return StartStroke(error);
        if (word == ".PEN_UP") return EndStroke(error);
        if (word == ".DT") return Pause(in, error);
        if (word[0] == '.') return true;
        // A fresh reader over the line, because `in` has already consumed the first word, which is
        // the x coordinate.
        return Sample(Words(line), error);
    }

    bool Finish(std::string& error) {
        if (!penDown_) return true;
        error = "stroke not closed by .PEN_UP at the end";
        return false;
    }

private:
    // True only while the newest digit has an open stroke as its last one, so code that has
    // checked it may call back() on both lists.
    bool penDown_ = false;
    // Seconds from the start of the digit to the start of the open or next stroke.
    float clock_ = 0.0f;

    bool StartDigit() {
        digits.emplace_back();
        penDown_ = false;
        clock_ = 0.0f;
        return true;
    }
    bool Name(Words& in, std::string& error) {
        // Otherwise the comment belongs to the digit opened last; words after the index are
        // ignored.
        if (digits.empty()) return true;  // a file-level comment
        UnipenReader::Digit& digit = digits.back();
        if (in.Next(digit.label) && in.Next(digit.writer) && in.Next(digit.index)) return true;
        error = ".COMMENT needs label, writer and index";
        return false;
    }
    bool StartStroke(std::string& error) {
        if (digits.empty() || penDown_) {
            error = ".PEN_DOWN outside a digit or inside a stroke";
            return false;
        }
        digits.back().strokes.emplace_back();
        penDown_ = true;
        return true;
    }
    bool EndStroke(std::string& error) {
        if (!penDown_) {
            error = ".PEN_UP without .PEN_DOWN";
            return false;
        }
        penDown_ = false;
        const TimedStroke& stroke = digits.back().strokes.back();
        // The pause counts from the last sample, not from one interval later: five samples from 0
        // end at 0.04 s, and a .DT of 200 then starts the next stroke at 0.24 s. An empty stroke
        // leaves the clock alone.
        if (!stroke.empty()) clock_ = stroke.back().t;
        return true;
    }
    bool Pause(Words& in, std::string& error) {
        float milliseconds = 0.0f;
        if (!in.Next(milliseconds)) {
            error = ".DT needs a pause in milliseconds, at most " +
                    std::to_string(static_cast<int>(UnipenReader::MAX_VALUE));
            return false;
        }
        clock_ += milliseconds / 1000.0f;
        return true;
    }
    bool Sample(Words in, std::string& error) {
        float x = 0.0f, y = 0.0f;
        if (!penDown_ || !in.Next(x) || !in.Next(y)) {
            error = "expected \"x y\" inside a stroke, finite and at most " +
                    std::to_string(static_cast<int>(UnipenReader::MAX_VALUE));
            return false;
        }
        TimedStroke& stroke = digits.back().strokes.back();
        // The size before the push is the new sample's index, so the third sample lies 0.02 s
        // after the stroke's start.
        const float t = clock_ + static_cast<float>(stroke.size()) / UnipenReader::SAMPLE_RATE;
        stroke.push_back({{x, y}, t});
        return true;
    }
};

}  // namespace

std::optional<std::vector<UnipenReader::Digit>> UnipenReader::Parse(std::string_view text,
                                                                    std::string& error) {
    DigitParser parser;
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = text.find('\n');
        // Without a newline `end` is npos and substr takes the rest, so an unterminated last line
        // is still parsed.
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!parser.Take(line, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
    }
    if (!parser.Finish(error)) return std::nullopt;
    // The explicit move is needed because a member of a local object would otherwise be copied on
    // return.
    return std::move(parser.digits);
}

std::optional<std::vector<UnipenReader::Digit>> UnipenReader::Load(const std::filesystem::path& path,
                                                                   std::string& error) {
    const std::optional<std::string> text = TextFile::Read(path, error);
    if (!text) return std::nullopt;
    std::optional<std::vector<Digit>> digits = Parse(*text, error);
    if (!digits) error = path.string() + ": " + error;
    return digits;
}

}  // namespace Orvane

/*
 * Turns a line-based pen recording into digits made of timed strokes. Parse feeds each line to one
 * DigitParser, whose Take picks a handler by the first word. The handlers share the digit list,
 * the pen state and a running clock, so lines must arrive in file order. Finish then checks that
 * the last stroke was closed. The first line that does not fit ends the parse, and its error gains
 * the line number in Parse and the path in Load.
 */
#include "recognition/UnipenReader.h"

#include "recognition/TextFile.h"

#include <sstream>

namespace Orvane {
namespace {

class DigitParser {
public:
    std::vector<UnipenReader::Digit> digits;

    // False with `error` set when the line does not fit where it stands.
    bool Take(const std::string& line, std::string& error) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word)) return true;
        if (word == ".SEGMENT") return StartDigit();
        if (word == ".COMMENT") return Name(in, error);
        if (word == ".PEN_DOWN") return StartStroke(error);
        if (word == ".PEN_UP") return EndStroke(error);
        if (word == ".DT") return Pause(in, error);
        if (word[0] == '.') return true;
        return Sample(line, error);
    }

    bool Finish(std::string& error) {
        if (!penDown) return true;
        error = "stroke not closed by .PEN_UP at the end";
        return false;
    }

private:
    bool penDown = false;
    // Seconds into the current digit at which the next stroke's first sample falls.
    float clock = 0.0f;

    bool StartDigit() {
        digits.emplace_back();
        penDown = false;
        clock = 0.0f;
        return true;
    }
    bool Name(std::istringstream& in, std::string& error) {
        if (digits.empty()) return true;  // a file-level comment
        UnipenReader::Digit& digit = digits.back();
        // Inside a digit all three values are required, and a later .COMMENT overwrites those of
        // an earlier one.
        if (in >> digit.label >> digit.writer >> digit.index) return true;
        error = ".COMMENT needs label, writer and index";
        return false;
    }
    bool StartStroke(std::string& error) {
        if (digits.empty() || penDown) {
            error = ".PEN_DOWN outside a digit or inside a stroke";
            return false;
        }
        digits.back().strokes.emplace_back();
        penDown = true;
        return true;
    }
    bool EndStroke(std::string& error) {
        if (!penDown) {
            error = ".PEN_UP without .PEN_DOWN";
            return false;
        }
        penDown = false;
        const TimedStroke& stroke = digits.back().strokes.back();
        // The clock stops at the last sample's own time, so without a .DT the next stroke begins
        // at that same moment. An empty stroke leaves the clock where it was.
        if (!stroke.empty()) clock = stroke.back().t;
        return true;
    }
    bool Pause(std::istringstream& in, std::string& error) {
        float milliseconds = 0.0f;
        if (!(in >> milliseconds)) {
            error = ".DT needs a pause in milliseconds";
            return false;
        }
        // Between two strokes, a pause of 250 starts the second one 0.25 s after the last sample
        // of the first.
        clock += milliseconds / 1000.0f;
        return true;
    }
    bool Sample(const std::string& line, std::string& error) {
        std::istringstream in(line);
        float x = 0.0f, y = 0.0f;
        if (!penDown || !(in >> x >> y)) {
            error = "expected \"x y\" inside a stroke";
            return false;
        }
        TimedStroke& stroke = digits.back().strokes.back();
        // Samples carry no time of their own: the first falls on the clock and each later one
        // follows a sample period after, worked out from its index so that rounding does not add
        // up.
        const float t = clock + static_cast<float>(stroke.size()) / UnipenReader::SAMPLE_RATE;
        stroke.push_back({{x, y}, t});
        return true;
    }
};

}  // namespace

std::optional<std::vector<UnipenReader::Digit>> UnipenReader::Parse(std::string_view text, std::string& error) {
    DigitParser parser;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!parser.Take(line, error)) {
            error = "line " + std::to_string(number) + ": " + error;
            return std::nullopt;
        }
    }
    if (!parser.Finish(error)) return std::nullopt;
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

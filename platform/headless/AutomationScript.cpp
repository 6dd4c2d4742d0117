/*
 * Reads an automation script from JSON and turns it into a list of numbered steps, refusing the
 * whole script at the first step that is wrong. Load reads the file and hands its text to Parse,
 * which checks the outer shape and then passes each step to Problem. Problem looks up the step's
 * kind in a table of checks and returns a message, empty when the step is fine. Parse puts the
 * source and step number in front of that message.
 */
#include "platform/headless/AutomationScript.h"

#include <fstream>
#include <iterator>
#include <map>

namespace Orvane {
namespace {

using Json = nlohmann::json;

// A position is either "at": [x, y] or "node": "Name".
bool HasPlace(const Json& step, const char* at, const char* node) {
    const bool point = step.contains(at) && step[at].is_array() && step[at].size() == 2 && step[at][0].is_number() &&
                       step[at][1].is_number();
    const bool named = step.contains(node) && step[node].is_string();
    // Exactly one of the two must be given: with both the target would be ambiguous, with neither
    // there is none.
    return point != named;
}

// The contains test must come first, because reading a missing key of a const object is undefined
// in nlohmann::json.
bool HasNumber(const Json& step, const char* key) { return step.contains(key) && step[key].is_number(); }
bool HasString(const Json& step, const char* key) { return step.contains(key) && step[key].is_string(); }

std::string NeedsPlace(const Json& step) {
    return HasPlace(step, "at", "node") ? "" : "needs \"at\": [x, y] or \"node\"";
}

// What each kind of step needs, as a message when it is missing.
std::string Problem(const std::string& kind, const Json& step) {
    // Plain function pointers, so the lambdas may not capture. They spell out std::string in one
    // branch because their return type must match the pointer's exactly.
    static const std::map<std::string, std::string (*)(const Json&)> CHECKS{
        {"press", NeedsPlace},
        {"move", NeedsPlace},
        {"release", NeedsPlace},
        {"tap", NeedsPlace},
        {"drag", [](const Json& s) {
             return HasPlace(s, "from", "fromNode") && HasPlace(s, "to", "toNode")
                        ? ""
                        : std::string("needs a start (\"from\" or \"fromNode\") and an end (\"to\" or \"toNode\")");
         }},
        {"stroke", [](const Json& s) { return HasString(s, "file") ? "" : std::string("needs \"file\""); }},
        {"key", [](const Json& s) { return HasString(s, "key") ? "" : std::string("needs \"key\": \"back\" or \"other\""); }},
        {"wait", [](const Json& s) {
             // Unequal means exactly one is a number; a wait with both or neither is refused.
             return HasNumber(s, "seconds") != HasNumber(s, "frames") ? "" : std::string("needs \"seconds\" or \"frames\"");
         }},
        {"screenshot", [](const Json& s) { return HasString(s, "file") ? "" : std::string("needs \"file\""); }},
        {"dump", [](const Json& s) {
             // The node is optional here, but if present it must be a string.
             return !s.contains("node") || s["node"].is_string() ? "" : std::string("\"node\" must be a name");
         }},
    };
    auto check = CHECKS.find(kind);
    if (check == CHECKS.end()) return "unknown step \"" + kind + "\"";
    return check->second(step);
}

}  // namespace

Result<AutomationScript> AutomationScript::Parse(std::string_view text, std::string_view source) {
    // With exceptions turned off, a syntax error yields a discarded value, tested below.
    const Json document = Json::parse(text, nullptr, false);
    const std::string where(source);
    if (document.is_discarded()) return Error{where + ": not valid JSON"};
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array())
        return Error{where + ": expected an object with a \"steps\" list"};
    AutomationScript script;
    int number = 0;
    for (const Json& step : document["steps"]) {
        // Counted before any check, so messages and stored steps both start at 1.
        ++number;
        const std::string prefix = where + ": step " + std::to_string(number);
        if (!step.is_object() || !HasString(step, "do")) return Error{prefix + ": expected an object with \"do\""};
        const std::string kind = step["do"];
        if (std::string problem = Problem(kind, step); !problem.empty())
            return Error{prefix + " (" + kind + "): " + problem};
        // Keeps the whole JSON object, since each kind has its own fields.
        script.steps_.push_back({number, kind, step});
    }
    return script;
}

Result<AutomationScript> AutomationScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot read the script"};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Result<AutomationScript> script = Parse(text, file.string());
    // Parse knows no folder, so it is set here. A bare "run.json" has an empty parent path, which
    // leaves relative files to the working directory.
    if (script) script->baseDir_ = file.parent_path();
    return script;
}

}  // namespace Orvane

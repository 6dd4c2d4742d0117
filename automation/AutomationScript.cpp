/*
 * Turns JSON text into a list of numbered steps, or into one message that says where and why it
 * was refused. Load reads the file and calls Parse, which limits the nesting, checks the outer
 * shape and passes each step to Problem. That function compares the step with the table in Kinds,
 * where each field has its own check. Code that runs the steps can therefore read fields without
 * testing them again. The first fault refuses the whole script, so no part of a faulty one is run.
 */
#include "automation/AutomationScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

namespace Orvane {
namespace {

using Json = nlohmann::json;

// Problem with one field's value, or "" when it fits.
using Check = std::string (*)(const Json& value);

// Goes through a whole number because to_string on a double adds six decimals: 20 reads "20" and
// not "20.000000".
std::string Bound(double limit) { return std::to_string(static_cast<long long>(limit)); }

// Both limits are included. The type is tested first because get<double> throws on a string.
bool NumberWithin(const Json& value, double low, double high) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    return number >= low && number <= high;
}

// The size is tested before the elements, so [1, 2, 3] and [] fail, as does a pair that holds a
// string.
std::string Position(const Json& v) {
    constexpr double LIMIT = AutomationScript::MAX_POSITION;
    const bool fits = v.is_array() && v.size() == 2 && std::all_of(v.begin(), v.end(), [](const Json& c) {
                          return NumberWithin(c, -LIMIT, LIMIT);
                      });
    return fits ? "" : "must be [x, y], numbers within " + Bound(LIMIT);
}

std::string Name(const Json& v) { return v.is_string() ? "" : "must be a node name"; }
std::string Flag(const Json& v) { return v.is_boolean() ? "" : "must be true or false"; }

std::string Seconds(const Json& v) {
    return NumberWithin(v, 0.0, AutomationScript::MAX_SECONDS)
               ? ""
               : "must be a number of seconds from 0 to " + Bound(AutomationScript::MAX_SECONDS);
}

// The integer test refuses 2.5 and also 2.0, which the parser stores as a floating-point number.
std::string Frames(const Json& v) {
    return v.is_number_integer() && NumberWithin(v, 0.0, AutomationScript::MAX_FRAMES)
               ? ""
               : "must be a whole number of frames from 0 to " + Bound(AutomationScript::MAX_FRAMES);
}

// Zero must not get through, because a replay divides the sample times by this value.
std::string Rate(const Json& v) {
    return NumberWithin(v, AutomationScript::MIN_RATE, AutomationScript::MAX_RATE)
               ? ""
               : "must be a number from 0.01 to 100";
}

// A value that is not a string simply compares unequal, so it needs no type test and appears in
// the message as written in JSON.
std::string KeyName(const Json& v) {
    return v == "back" || v == "other" ? "" : "unknown key " + v.dump() + " (back or other)";
}

// Inputs are read below the script's folder and outputs written below the
// output folder: a name must not be absolute nor climb with "..".
std::string RelativeFile(const Json& v) {
    if (!v.is_string() || v.get_ref<const std::string&>().empty()) return "must be a file name";
    const std::filesystem::path path(v.get<std::string>());
    // Compares whole path parts, so "a/../b" is refused while "a..b" is an ordinary name.
    const bool climbs =
        std::any_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
    // A root path covers a leading slash and, on Windows, a drive name as in "C:x", which is not
    // absolute but still leaves the folder.
    if (path.has_root_path() || climbs) return "must stay inside its folder (no absolute path, no \"..\")";
    return "";
}

// The rules for one kind of step: which fields it may have and which of them exclude one another.
struct Kind {
    std::map<std::string, Check> fields;  // every field a step of this kind may have, besides "do"
    // Groups of fields of which exactly one must be present, with the message when not.
    std::vector<std::pair<std::vector<const char*>, const char*>> exactlyOne;
};

// The table is built on the first call and shared afterwards. A drag has two groups, so "from"
// with "toNode" is accepted and "from" with "fromNode" is not. A dump has no group, so all its
// fields are optional.
const std::map<std::string, Kind>& Kinds() {
    static const Kind POINTER{{{"at", Position}, {"node", Name}},
                              {{{"at", "node"}, "needs \"at\": [x, y] or \"node\""}}};
    static const std::map<std::string, Kind> KINDS{
        {"press", POINTER},
        {"move", POINTER},
        {"release", POINTER},
        {"tap", POINTER},
        {"drag",
         {{{"from", Position}, {"fromNode", Name}, {"to", Position}, {"toNode", Name}, {"seconds", Seconds}},
          {{{"from", "fromNode"}, "needs a start (\"from\" or \"fromNode\")"},
           {{"to", "toNode"}, "needs an end (\"to\" or \"toNode\")"}}}},
        {"stroke",
         {{{"file", RelativeFile}, {"node", Name}, {"rate", Rate}}, {{{"file"}, "needs \"file\""}}}},
        {"key", {{{"key", KeyName}}, {{{"key"}, "needs \"key\": \"back\" or \"other\""}}}},
        {"wait",
         {{{"seconds", Seconds}, {"frames", Frames}},
          {{{"seconds", "frames"}, "needs \"seconds\" or \"frames\""}}}},
        {"screenshot", {{{"file", RelativeFile}}, {{{"file"}, "needs \"file\""}}}},
        {"dump", {{{"node", Name}, {"children", Flag}, {"file", RelativeFile}}, {}}},
    };
    return KINDS;
}

// What is wrong with the step, or "" when it can run.
std::string Problem(const std::string& kind, const Json& step) {
    const auto found = Kinds().find(kind);
    if (found == Kinds().end()) return "unknown step \"" + kind + "\"";
    for (const auto& [name, value] : step.items()) {
        if (name == "do") continue;
        const auto field = found->second.fields.find(name);
        // Unknown fields are refused rather than skipped, so a misspelt optional field such as
        // "second" is reported instead of quietly leaving the default in force.
        if (field == found->second.fields.end()) return "unknown field \"" + name + "\"";
        if (std::string problem = field->second(value); !problem.empty())
            return "\"" + name + "\" " + problem;
    }
    for (const auto& [names, message] : found->second.exactlyOne) {
        const auto present =
            std::count_if(names.begin(), names.end(), [&](const char* n) { return step.contains(n); });
        // Neither and both are equally wrong: a tap without a place counts 0, one with "at" and
        // "node" counts 2, and each gets the same message.
        if (present != 1) return message;
    }
    return "";
}

// Parses without exceptions; `tooDeep` tells a document nested past MAX_DEPTH,
// whose deeper values are dropped (copying them would exhaust the stack).
Json ParseShallow(std::string_view text, bool& tooDeep) {
    tooDeep = false;
    const Json::parser_callback_t limit = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost value opens at depth 0, so with a limit of 3 the fourth level sets the
        // flag. From then on the callback returns false for everything that follows.
        if (opens && depth >= AutomationScript::MAX_DEPTH) tooDeep = true;
        return !tooDeep;
    };
    // With exceptions switched off, a syntax error comes back as a discarded value, which Parse
    // tests for.
    return Json::parse(text, limit, false);
}

}  // namespace

Result<AutomationScript> AutomationScript::Parse(std::string_view text, std::string_view source) {
    bool tooDeep = false;
    const Json document = ParseShallow(text, tooDeep);
    const std::string where(source);
    if (document.is_discarded()) return Error{where + ": not valid JSON"};
    // A document cut short by the depth limit does not count as a syntax error, so the flag must
    // be tested before the contents are used.
    if (tooDeep) return Error{where + ": nested deeper than " + std::to_string(MAX_DEPTH) + " levels"};
    if (!document.is_object() || !document.contains("steps") || !document["steps"].is_array())
        return Error{where + ": expected an object with a \"steps\" list"};
    AutomationScript script;
    int number = 0;
    for (const Json& step : document["steps"]) {
        // Steps are counted from 1, and the number is stored with the step so that errors while
        // running name the same one.
        ++number;
        const std::string prefix = where + ": step " + std::to_string(number);
        if (!step.is_object() || !step.contains("do") || !step["do"].is_string())
            return Error{prefix + ": expected an object with \"do\""};
        const std::string kind = step["do"];
        if (std::string problem = Problem(kind, step); !problem.empty())
            return Error{prefix + " (" + kind + "): " + problem};
        script.steps_.push_back({number, kind, step});
    }
    return script;
}

Result<AutomationScript> AutomationScript::Load(const std::filesystem::path& file) {
    std::error_code failure;
    const std::uintmax_t size = std::filesystem::file_size(file, failure);
    // The size is asked for first so that an oversized file is never read into memory. If the size
    // cannot be found, the attempt to open the file decides.
    if (!failure && size > MAX_BYTES)
        return Error{file.string() + ": " + std::to_string(size) + " bytes, more than a script may have (" +
                     std::to_string(MAX_BYTES) + ")"};
    std::ifstream in(file, std::ios::binary);
    if (!in) return Error{file.string() + ": cannot read the script"};
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Result<AutomationScript> script = Parse(text, file.string());
    // Stroke files are looked up from the script's own folder: for "moves/a.json" that is "moves".
    // Parse knows only the text, so the folder is set here, and only on success.
    if (script) script->baseDir_ = file.parent_path();
    return script;
}

}  // namespace Orvane

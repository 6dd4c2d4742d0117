#pragma once

#include "tests/tools/ChildProgram.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// The built app run on the headless runtime by the whole-app tests: a script
// of automation steps written out, the run, and the dumps it wrote.
namespace Orvane {

using Json = nlohmann::json;

inline const std::filesystem::path APP = ORVANE_BINARY_DIR "/app/orvane";

// A script of automation steps (docs/automation.md), written out as JSON.
class Script {
public:
    Script& Tap(const std::string& node) { return Add({{"do", "tap"}, {"node", node}}); }
    Script& Wait(double seconds) { return Add({{"do", "wait"}, {"seconds", seconds}}); }
    Script& Back() { return Add({{"do", "key"}, {"key", "back"}}); }
    Script& Stroke(const std::string& file, const std::string& node) {
        return Add({{"do", "stroke"}, {"file", file}, {"node", node}});
    }
    // Dumps of a node and its subtree go to "<folder>/<node>.json".
    Script& Dump(const std::string& folder, const std::string& node) {
        return Add(
            {{"do", "dump"}, {"node", node}, {"children", true}, {"file", folder + "/" + node + ".json"}});
    }
    Script& Dumps(const std::string& folder, const std::vector<std::string>& nodes) {
        for (const std::string& node : nodes) Dump(folder, node);
        return *this;
    }
    void Save(const std::filesystem::path& file) const {
        std::ofstream(file) << Json{{"steps", steps_}}.dump(1);
    }

private:
    Script& Add(Json step) {
        steps_.push_back(std::move(step));
        return *this;
    }
    Json steps_ = Json::array();
};

// One run of the built app on the headless runtime: its exit status, its
// messages and the dumps it wrote.
struct AppRun {
    int status = -1;
    std::string err;
    std::filesystem::path output;

    Json Read(const std::string& file) const {
        std::ifstream in(output / file);
        return in ? Json::parse(in, nullptr, false) : Json();
    }
    // The named state of the first component of `type` in the dump of `node`.
    Json State(const std::string& folder, const std::string& node, std::string_view type) const {
        const Json dump = Read(folder + "/" + node + ".json");
        if (dump.is_object())
            for (const Json& component : dump["components"])
                if (component["type"] == type) return component;
        return Json::object();
    }
    std::string Text(const std::string& folder, const std::string& node) const {
        return State(folder, node, "Text").value("text", "");
    }
    int Balance(const std::string& folder) const {
        return std::stoi(State(folder, "RubyBalance", "CurrencyBallance").value("balance", "-1"));
    }
};

// `options` go before the app's own: "--lesson 1:0", "--report".
inline AppRun RunApp(const std::filesystem::path& data, const std::filesystem::path& script,
                     std::vector<std::string> options = {}) {
    AppRun run;
    run.output = script.parent_path() / (script.stem().string() + "-out");
    const std::vector<std::string> own{"--headless",  "--script", script.string(),
                                       "--size",      "1280x800", "--data-dir",
                                       data.string(), "--output", run.output.string()};
    options.insert(options.end(), own.begin(), own.end());
    ChildProgram app(APP, options);
    run.status = app.Wait(std::chrono::seconds(180)).value_or(-1);
    run.err = app.Err();
    return run;
}

// A node of a dumped subtree, by name.
inline const Json* FindIn(const Json& dump, const std::string& name) {
    if (dump.value("name", "") == name) return &dump;
    if (dump.contains("children"))
        for (const Json& child : dump["children"])
            if (const Json* found = FindIn(child, name)) return found;
    return nullptr;
}

inline std::string TextOf(const Json* node) {
    if (node)
        for (const Json& component : (*node)["components"])
            if (component["type"] == "Text") return component.value("text", "");
    return "(none)";
}

}  // namespace Orvane

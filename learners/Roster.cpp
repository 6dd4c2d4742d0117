/*
 * Turns the learner list into one JSON text and back, finds entries by id and hands out new ids.
 * Changes stay in memory until Write.
 */
#include "learners/Roster.h"

#include "platform/services/PreferencesStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Orvane {

Result<Roster> Roster::Read(const PreferencesStore& store) {
    const std::optional<std::string> text = store.GetString(KEY);
    if (!text) return Roster{};
    // With exceptions off, a bad text parses to a discarded value; the first at() on it then
    // throws inside the try, so broken JSON and a missing field end in the same error.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    try {
        Roster roster;
        for (const nlohmann::json& entry : json.at("learners"))
            roster.learners.push_back({entry.at("id").get<std::string>(), entry.at("name").get<std::string>(),
                                       entry.at("picture").get<std::string>()});
        roster.current = json.at("current").get<std::string>();
        roster.next = json.at("next").get<int>();
        // Write leaves this field out when the list is empty, so its absence is no error.
        roster.removing = json.value("removing", std::vector<std::string>{});
        return roster;
    } catch (const nlohmann::json::exception& error) {
        return Error{"the roster (\"" + std::string(KEY) + "\") does not read: " + error.what()};
    }
}

void Roster::Write(PreferencesStore& store) const {
    nlohmann::json list = nlohmann::json::array();
    for (const Learner& learner : learners)
        list.push_back({{"id", learner.id}, {"name", learner.name}, {"picture", learner.picture}});
    nlohmann::json json{{"learners", list}, {"current", current}, {"next", next}};
    if (!removing.empty()) json["removing"] = removing;
    // A name is typed text: bytes that are no UTF-8 are replaced rather than refused.
    store.SetString(KEY, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

// The pointer goes into `learners`, so do not keep it across an added or erased entry.
Learner* Roster::Find(std::string_view id) {
    const auto it =
        std::find_if(learners.begin(), learners.end(), [&](const Learner& l) { return l.id == id; });
    return it == learners.end() ? nullptr : &*it;
}

// Advances `next`, which lasts only if the caller writes the roster. With `next` at 3 and a
// learner "3" present, the id is "4" and `next` becomes 5.
std::string Roster::NewId() {
    std::string id = std::to_string(next++);
    while (Find(id)) id = std::to_string(next++);
    return id;
}

}  // namespace Orvane

// The learners on the page's own store, driven from a browser test: each call
// of LearnersCommand takes one JSON command and answers JSON. Learner files
// cross as hexadecimal text, so every byte arrives as it left.
//   {"do": "start"}                       starts the learners (the device's key: "sound_enabled")
//   {"do": "stop"}
//   {"do": "add", "name": N, "picture": P}  -> {"id": ID}
//   {"do": "switch", "id": ID}            -> {"ok": true|false}
//   {"do": "all"}                         -> {"current": ID, "learners": [[id, name, picture], ...]}
//   {"do": "set", "key": K, "i"|"f"|"s": V}  writes through the app's store
//   {"do": "get", "key": K}               -> {"i"|"f"|"s": V} or {}
//   {"do": "lessons", "count": N, "topic": T}  appends N lessons to the current learner's history
//   {"do": "history"}                     -> {"count": N}
//   {"do": "save", "id": ID}              -> {"hex": FILE} or {"error": TEXT}
//   {"do": "addFile", "hex": FILE}        -> {"id": ID} or {"error": TEXT}
//   {"do": "download", "name": N, "hex": BYTES}  WebFileExchange::Save -> {"saved": WHERE} or {"error": TEXT}
//   {"do": "pick"}                        WebFileExchange::Pick; the page prints
//                                         "web learners checks: picked HEX" or "... pick failed: TEXT"
#include "learners/Learners.h"
#include "learners/StoredValues.h"
#include "platform/services/PracticeHistory.h"
#include "platform/services/Services.h"
#include "platform/web/WebFileExchange.h"
#include "platform/web/WebPreferencesStore.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebStringCipher.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace {

using Json = nlohmann::json;
using namespace Orvane;

std::string Hex(const std::string& bytes) {
    static const char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 0xf];
    }
    return hex;
}

std::string Bytes(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

PracticeRecord Lesson(const std::string& topic, int n) {
    PracticeRecord lesson{"2027-01-02 10:00:00", topic, n % 7, n % 3 == 0, 100 + n, n % 4, 60.5f, {}};
    lesson.questions.push_back({"add", {12, n}, n % 2 == 0, 3.5f, n % 3, {{4, 9}}});
    lesson.questions.push_back({"div", {84, 4}, true, 7.25f, 0, {}});
    return lesson;
}

// The page's services, made as the page loads (as the app's are before it starts).
struct PageServices {
    WebPreferencesStore store;
    std::unique_ptr<LearnerStores> learnerStores = WebServices::LearnerStoresOn(store);
    WebStringCipher cipher{{}};
    WebFileExchange files;
};

PageServices& Page() {
    static PageServices page;
    return page;
}

Json Run(const Json& command) {
    PageServices& page = Page();
    const std::string what = command.value("do", "");
    if (what == "start") {
        Services::Set set = Services::Current();
        set.preferences = &page.store;
        set.learnerStores = page.learnerStores.get();
        set.cipher = &page.cipher;
        Services::Install(set);
        Learners::Start({{"sound_enabled"}, {}});
        return {};
    }
    if (what == "keys") {
        return {{"n", page.store.Keys().size()}};
    }
    if (what == "ids") {
        return {{"n", page.learnerStores->Ids().size()}};
    }
    if (what == "stop") {
        Learners::Stop();
        return {};
    }
    if (what == "add") {
        Result<std::string> id = Learners::Add(command.value("name", ""), command.value("picture", ""));
        return id ? Json{{"id", *id}} : Json{{"error", id.ErrorMessage()}};
    }
    if (what == "switch") return {{"ok", Learners::Switch(command.value("id", ""))}};
    if (what == "all") {
        Json learners = Json::array();
        for (const Learner& learner : Learners::All())
            learners.push_back({learner.id, learner.name, learner.picture});
        return {{"current", Learners::Current().id}, {"learners", learners}};
    }
    if (what == "download") {
        Result<std::string> saved =
            page.files.Save(command.value("name", ""), Bytes(command.value("hex", "")));
        return saved ? Json{{"saved", *saved}} : Json{{"error", saved.ErrorMessage()}};
    }
    if (what == "pick") {
        page.files.Pick(".orvane", "", [](Result<std::string> picked) {
            if (picked)
                std::printf("web learners checks: picked %s\n", Hex(*picked).c_str());
            else
                std::printf("web learners checks: pick failed: %s\n", picked.ErrorMessage().c_str());
        });
        return {};
    }
    PreferencesStore& preferences = Services::Preferences();
    const std::string key = command.value("key", "");
    if (what == "set") {
        if (command.contains("i")) preferences.SetInt(key, command["i"].get<int>());
        if (command.contains("f")) preferences.SetFloat(key, command["f"].get<float>());
        if (command.contains("s")) preferences.SetString(key, command["s"].get<std::string>());
        return {};
    }
    if (what == "get") {
        const std::optional<StoredValue> value = StoredValues::Read(preferences, key);
        if (!value) return Json::object();
        if (const auto* number = std::get_if<std::int32_t>(&*value)) return {{"i", *number}};
        if (const auto* real = std::get_if<float>(&*value)) return {{"f", *real}};
        return {{"s", std::get<std::string>(*value)}};
    }
    if (what == "lessons") {
        preferences.BeginTransaction();
        for (int n = 0; n < command.value("count", 0); ++n)
            Services::History().Append(Lesson(command.value("topic", "1"), n));
        preferences.CommitTransaction();
        return {};
    }
    if (what == "history") return {{"count", Services::History().Count()}};
    if (what == "save") {
        Result<std::string> file = Learners::Save(command.value("id", ""));
        return file ? Json{{"hex", Hex(*file)}} : Json{{"error", file.ErrorMessage()}};
    }
    if (what == "addFile") {
        Result<std::string> id = Learners::AddFromFile(Bytes(command.value("hex", "")));
        return id ? Json{{"id", *id}} : Json{{"error", id.ErrorMessage()}};
    }
    return {{"error", "unknown command " + what}};
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* LearnersCommand(const char* command) {
    static std::string answer;
    answer = Run(Json::parse(command)).dump(-1, ' ', false, Json::error_handler_t::replace);
    return answer.c_str();
}

int main() {
    Page();
    std::printf("web learners checks: ready\n");
    return 0;
}

// The web platform services checked inside a real browser, where they run:
// the noble cipher against the shared vector of the OpenSSL cipher, and the
// localStorage store's typed values; reports the local clock and two fetches
// (answered later). Prints one line per failure and the line
// "web platform checks: N passed, N failed".
#include "platform/core/Utf16.h"
#include "platform/web/WebAnalytics.h"
#include "platform/web/WebFetchRequest.h"
#include "platform/web/WebPreferencesStore.h"
#include "platform/web/WebStringCipher.h"
#include "platform/web/WebWallClock.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks add to these two counters, and main prints them at the end. The order in main matters:
// the visit number and note of the last load are read first, because CheckStore empties the store,
// and the new ones are written after the checks, so the next load finds them. Fetch answers are
// printed but not counted. The exit code is 0 even when checks fail; the printed lines carry the
// result.
int passed = 0;
int failed = 0;

// A failure is counted and printed but does not stop the run, so later code must cope with a
// condition that did not hold.
void Check(bool ok, const std::string& what) {
    ok ? ++passed : ++failed;
    if (!ok) std::printf("FAILED: %s\n", what.c_str());
}

// Takes 26 hex digits, two for each byte: a text starting "0aff" gives 10 and 255 first. Digits
// beyond those are ignored.
std::array<std::uint8_t, 13> Salt(const std::string& hex) {
    std::array<std::uint8_t, 13> salt{};
    for (std::size_t i = 0; i < salt.size(); ++i)
        salt[i] = static_cast<std::uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return salt;
}

// Both directions are compared with fixed texts from the file, since a round trip alone would pass
// if encryption and decryption shared the same mistake. The exact comparison requires the same
// salt, password and text to give the same cipher text each time.
void CheckCipherVector(const nlohmann::json& vector) {
    Orvane::WebStringCipher cipher(Salt(vector["cipherSalt"].get<std::string>()));
    for (const auto& item : vector["vectors"]) {
        const std::string password = item["password"];
        const std::string cipherText = item["cipherText"];
        const std::u16string plain = Orvane::Utf16::FromUtf8(item["plain"].get<std::string>());
        Check(cipher.Encrypt(plain, password) == cipherText, "encrypt under " + password);
        const auto back = cipher.Decrypt(cipherText, password);
        Check(back.Ok() && *back == plain, "decrypt under " + password);
    }
    for (const auto& digest : vector["md5"])
        Check(cipher.Md5Hex(digest["text"].get<std::string>()) == digest["hex"].get<std::string>(),
              "md5 of " + digest["text"].dump());
    const auto& stored = vector["storedValue"];
    // The password of a stored value is the MD5 of its key followed directly by the salt in
    // decimal: key "k" and salt 12 hash "k12". The value itself is encrypted as decimal text.
    const std::string password =
        cipher.Md5Hex(stored["key"].get<std::string>() + std::to_string(stored["salt"].get<int>()));
    Check(cipher.Encrypt(Orvane::Utf16::FromUtf8(std::to_string(stored["value"].get<int>())), password) ==
              stored["stored"].get<std::string>(),
          "stored ruby balance");
    // These units are not valid UTF-16: a high surrogate without its partner, a NUL, and a low
    // surrogate alone. They pass only if the 16-bit units are kept as they are, as a strict UTF-8
    // conversion on the way would replace the surrogates.
    const std::u16string masked{0xD800, 0x0000, 0xFFFF, 0xDFFF};
    const auto unmasked = cipher.Decrypt(cipher.Encrypt(masked, "pw"), "pw");
    Check(unmasked.Ok() && *unmasked == masked, "lone surrogates and NUL round-trip");
    // Each text must give an error result. Printing it as JSON shows the line break as \n, which
    // keeps a failure on one line.
    for (const char* bad : {"", "250", "AAAAAAAAAAAAAAAAAAAAAA==", "=AAAAAAAAAAAAAAAAAAAAAA=", "AAAA\nAAA"})
        Check(!cipher.Decrypt(bad, "pw").Ok(), std::string("refuses ") + nlohmann::json(bad).dump());
    Check(!cipher.Decrypt(vector["vectors"][0]["cipherText"].get<std::string>(), "another password").Ok(),
          "wrong password refused");
}

// The keys of a transaction reach localStorage only at its commit, and together.
// clang-format off
EM_JS(int, JsStored, (const char* key), { return localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0; });
// clang-format on

void CheckTransaction(Orvane::WebPreferencesStore& store) {
    // Written before the transaction so that the key is already in localStorage; only then can the
    // later delete be seen to wait for the commit.
    store.SetInt("got_gift_day", 1);
    store.BeginTransaction();
    store.SetInt("coins", 120);
    store.DeleteKey("got_gift_day");
    // Transactions nest: the inner commit reports success, yet nothing reaches localStorage until
    // the outer one.
    store.BeginTransaction();
    store.SetString("config", "x");
    Check(store.CommitTransaction(), "inner commit");
    Check(store.GetInt("coins") == 120 && !store.HasKey("got_gift_day") && store.GetString("config") == "x",
          "reads see an open transaction's writes");
    // JsStored asks localStorage directly, past the store, whose own reads already show the
    // pending writes.
    Check(!JsStored("coins") && JsStored("got_gift_day") && !JsStored("config"),
          "an open transaction writes nothing to localStorage");
    Check(store.CommitTransaction(), "outer commit");
    Check(JsStored("coins") && !JsStored("got_gift_day") && JsStored("config") &&
              !JsStored("preferences_journal"),
          "the commit writes every key and drops its journal");
    store.DeleteAll();
}

void CheckStore() {
    Orvane::WebPreferencesStore store;
    store.DeleteAll();
    // Zero, a negative number and both ends of the 32-bit range.
    const std::int32_t ints[] = {0, -1, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
    for (std::int32_t value : ints) {
        store.SetInt("numstar_topic1_lesson0", value);
        Check(store.GetInt("numstar_topic1_lesson0") == value, "int " + std::to_string(value));
    }
    // The comparison is exact, so the stored form must keep every bit that matters, down to the
    // smallest denormal.
    for (float value :
         {0.1f, -3.5e-20f, std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()}) {
        store.SetFloat("volume", value);
        Check(store.GetFloat("volume") == value, "float " + std::to_string(value));
    }
    // std::string, because the length counts: built with length 3, "a\0b" keeps what follows the
    // NUL, where a plain literal would stop at "a". The last two are not valid UTF-8 and must
    // still return byte for byte.
    const struct {
        std::string text;
        const char* what;
    } texts[] = {{"", "empty"},
                 {"Grüße 🦊", "UTF-8"},
                 {std::string("a\0b", 3), "NUL inside"},
                 {"\xff\xfe not UTF-8", "not UTF-8"},
                 {"\xed\xa0\x80 lone surrogate", "WTF-8 surrogate"}};
    for (const auto& [text, what] : texts) {
        store.SetString("config", text);
        Check(store.GetString("config") == text, std::string("string, ") + what);
    }
    store.SetInt("coins", 5);
    Check(!store.GetString("coins") && !store.GetFloat("coins") && store.HasKey("coins"),
          "another kind reads as absent");
    store.DeleteKey("coins");
    Check(!store.HasKey("coins") && !store.GetInt("coins"), "deleted key is gone");
    // Keys of every sort come back as they were written, in byte order, pending writes included.
    store.DeleteAll();
    // Listed in the order expected back, by first byte: 0x00, 0x01, "a", "u", 0xC3, 0xF0. The
    // fourth key holds a real backslash and must not be decoded to "uA".
    const std::vector<std::string> odd{std::string("\0nul", 4), "\x01\t\n\"\\/",         "a", "u\\u0041",
                                       "\xc3\xa9t\xc3\xa9",     "\xf0\x9f\x98\x80 smile"};
    for (const std::string& key : odd) store.SetInt(key, 1);
    Check(store.Keys() == odd, "every key listed as written, in byte order");
    store.BeginTransaction();
    store.DeleteKey("a");
    store.SetInt("b", 2);
    // One key goes and one comes, so the count stays at six, and "b" takes index 2, where "a" was.
    Check(store.Keys().size() == odd.size() && store.Keys()[2] == "b",
          "the keys of a transaction are listed");
    store.CommitTransaction();
    store.DeleteAll();
    Check(!store.HasKey("config") && !store.HasKey("volume") && store.Keys().empty(), "delete all");
    CheckTransaction(store);
}

}  // namespace

// What an earlier load of the page left in the store, and what this one leaves.
void ReportVisit(int visit, const std::optional<std::string>& note) {
    // The printed note is the one from the previous load: visit 2 prints "Grüße #1" while storing
    // "Grüße #2". The first visit prints an empty note.
    Orvane::WebPreferencesStore store;
    store.SetInt("web_checks_visit", visit);
    store.SetString("web_checks_note", "Grüße #" + std::to_string(visit));
    std::printf("web platform checks: visit %d kept \"%s\"\n", visit, note.value_or("").c_str());
}

// clang-format off
// A log two short of its limit as earlier versions wrote it (bare JSON), and
// three older events that the store of such a version had moved aside.
EM_JS(void, JsFillEventLog, (int count), {
    var events = [];
    for (var i = 0; i < count; ++i) events.push([i, "Old_" + i, null, null]);
    localStorage.setItem("orvane_events", JSON.stringify(events));
    localStorage.setItem("damaged-20260101-120000:orvane_events", JSON.stringify([[-3, "Stray_0", null, null],
        [-2, "Stray_1", "3x", 1], [-1, "Stray_2", null, null]]));
});
// A bare JSON array starts with "[", so a leading "s" shows that the log has been rewritten in the
// store's tagged form.
EM_JS(int, JsEventLogTagged, (), {
    var text = localStorage.getItem("orvane_events");
    return text !== null && text.charAt(0) === "s" && localStorage.getItem("damaged-20260101-120000:orvane_events") === null;
});
// clang-format on

// The logs of an earlier version are merged oldest first, within the limit, and
// the stray key goes; beyond the limit the oldest events go first; names and
// parameters come back as logged.
void CheckEventLog() {
    // Two below the limit plus three strays is one too many, so Stray_0, the oldest at time -3, is
    // dropped. That leaves Stray_1 in front, Stray_2 next and Old_0 at index 2.
    JsFillEventLog(Orvane::WebAnalytics::MAX_EVENTS - 2);
    Orvane::WebAnalytics log;
    std::vector<Orvane::AnalyticsEvent> events = log.Events();
    Check(static_cast<int>(events.size()) == Orvane::WebAnalytics::MAX_EVENTS &&
              events.front().name == "Stray_1" && events.front().parameterValue == 1 &&
              events[2].name == "Old_0",
          "the stray log of an earlier version is merged in time order");
    Check(JsEventLogTagged() != 0, "the merged log is stored in the string form, the stray key removed");
    // Five events enter a full log, so five leave: Stray_1, Stray_2, Old_0, Old_1 and Old_2. Old_3
    // is then in front, and Topic_Click, the first of the five, sits fifth from the end.
    log.LogEvent("Topic_Click", "3x", 1);
    for (int i = 0; i < 4; ++i) log.LogEvent("Reward video click: Ruby");
    events = log.Events();
    Check(static_cast<int>(events.size()) == Orvane::WebAnalytics::MAX_EVENTS,
          "the event log keeps its limit");
    // Check does not stop on failure, and front() and back() on an empty vector are undefined.
    if (events.empty()) return;
    Check(events.front().name == "Old_3", "the oldest events are dropped first");
    const Orvane::AnalyticsEvent& topic = events[events.size() - 5];
    Check(topic.name == "Topic_Click" && topic.parameterName == "3x" && topic.parameterValue == 1,
          "an event keeps its parameter");
    Check(events.back().name == "Reward video click: Ruby" && !events.back().parameterValue,
          "an event without a parameter has none");
    Check(Orvane::WebAnalytics().Events().size() == events.size(), "a new start reads the same log");
}

// Answers arrive after main has returned: the page shows them as they come.
void StartFetches(Orvane::WebFetchRequest& web) {
    // The callback copies the pointer, and string literals last as long as the program, so the
    // address is still valid when the answer comes.
    for (const char* address : {"index.html", "no-such-file.txt"}) {
        web.Get(address, [address](Orvane::Result<std::string> answer) {
            if (answer)
                std::printf("web platform checks: fetched %s, %zu bytes\n", address, answer->size());
            else
                std::printf("web platform checks: fetch failed: %s\n", answer.ErrorMessage().c_str());
        });
    }
}

int main() {
    Orvane::WebPreferencesStore store;
    const int visit = store.GetInt("web_checks_visit").value_or(0) + 1;
    const std::optional<std::string> note = store.GetString("web_checks_note");

    std::ifstream in("/cipher_vector.json");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions switched off, bad JSON gives a discarded value. A file that cannot be opened
    // leaves the text empty, which ends the same way: one failed check, and the cipher checks are
    // skipped.
    const nlohmann::json vector = nlohmann::json::parse(text.str(), nullptr, false);
    Check(!vector.is_discarded(), "/cipher_vector.json parses");
    if (!vector.is_discarded()) CheckCipherVector(vector);
    CheckStore();
    CheckEventLog();
    ReportVisit(visit, note);
    std::printf("web platform checks: local clock %.3f\n", Orvane::WebWallClock().LocalSecondsSince1970());
    // Static, so that it outlives main's return while the answers are still pending.
    static Orvane::WebFetchRequest web;
    StartFetches(web);
    std::printf("web platform checks: %d passed, %d failed\n", passed, failed);
    return 0;
}

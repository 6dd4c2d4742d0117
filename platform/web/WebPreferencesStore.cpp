#include "platform/web/WebPreferencesStore.h"

#include "platform/core/Log.h"
#include "platform/core/Utf16.h"
#include "platform/services/StartNotices.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

// The JavaScript blocks below end regular expressions with "$", which the C++
// preprocessor takes for a character of an identifier.
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"

namespace Orvane {
namespace {

// clang-format off
// Keys and strings cross as (pointer, byte count): both may hold any byte.
// While a transaction is open its writes wait in `pending` (key -> stored
// text, or null for a deletion) and reads see them; the commit puts them in
// localStorage as one journal value first (one setItem is whole or absent),
// then applies them and drops the journal. A journal found at start is an
// interrupted commit and is applied again.
EM_JS(void, JsInstallStore, (), {
    var JOURNAL = "preferences_journal";
    var store = {
        key: function(ptr, length) { return new TextDecoder().decode(HEAPU8.subarray(ptr, ptr + length)); },
        pending: null,
        cleared: false,
        depth: 0,
        read: function(ptr, length) {
            var key = store.key(ptr, length);
            if (store.pending) {
                if (store.pending.has(key)) return store.pending.get(key);
                if (store.cleared) return null;
            }
            try { return localStorage.getItem(key); } catch (e) { return null; }
        },
        write: function(ptr, length, value) {
            var key = store.key(ptr, length);
            if (store.pending) { store.pending.set(key, value); return 1; }
            try {
                if (value === null) localStorage.removeItem(key); else localStorage.setItem(key, value);
                return 1;
            } catch (e) { return 0; }
        },
        clear: function() {
            if (store.pending) { store.pending = new Map(); store.cleared = true; return; }
            try { localStorage.clear(); } catch (e) {}
        },
        apply: function(journal) {
            var batch = JSON.parse(journal);
            if (batch.clear) {
                var keys = [];
                for (var i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
                keys.forEach(function(key) { if (key !== JOURNAL) localStorage.removeItem(key); });
            }
            batch.changes.forEach(function(change) {
                if (change[1] === null) localStorage.removeItem(change[0]); else localStorage.setItem(change[0], change[1]);
            });
            localStorage.removeItem(JOURNAL);
        },
        begin: function() {
            if (store.depth++ === 0) { store.pending = new Map(); store.cleared = false; }
        },
        commit: function() {
            if (store.depth === 0 || --store.depth > 0) return 1;
            var batch = { clear: store.cleared, changes: Array.from(store.pending) };
            store.pending = null;
            if (!batch.clear && batch.changes.length === 0) return 1;
            var journal = JSON.stringify(batch);
            try { localStorage.setItem(JOURNAL, journal); } catch (e) { return 0; }
            try { store.apply(journal); } catch (e) { return 0; }
            return 1;
        },
        replay: function() {
            var journal = null;
            try { journal = localStorage.getItem(JOURNAL); } catch (e) {}
            if (journal === null) return;
            try {
                store.apply(journal);
                console.log("WebPreferencesStore: an interrupted transaction was completed");
            } catch (e) {
                console.log("WebPreferencesStore: an unreadable transaction journal was dropped");
                try { localStorage.removeItem(JOURNAL); } catch (e2) {}
            }
        },
        journalKey: JOURNAL,
        taken: null
    };
    Module.orvaneStore = store;
    store.replay();
});

// Moves every value that fits none of the tagged forms to "damaged-<stamp>:<key>";
// answers how many were moved.
EM_JS(int, JsMoveDamaged, (const char* stampText), {
    var stamp = UTF8ToString(stampText);
    var bytesOnly = function(body) {
        for (var i = 0; i < body.length; ++i) if (body.charCodeAt(i) > 255) return false;
        return true;
    };
    var fits = function(text) {
        var body = text.substring(1);
        switch (text.charAt(0)) {
            case "i": return /^-?[0-9]+$/.test(body) && Number(body) >= -2147483648 && Number(body) <= 2147483647;
            case "f": return body === "NaN" || (body !== "" && body.trim() === body && !isNaN(Number(body)));
            case "s": return true;
            case "b": return bytesOnly(body);
            default: return false;
        }
    };
    var moved = 0;
    try {
        var keys = [];
        for (var i = 0; i < localStorage.length; ++i) keys.push(localStorage.key(i));
        keys.forEach(function(key) {
            if (key.indexOf("damaged-") === 0 || key === Module.orvaneStore.journalKey) return;
            var text = localStorage.getItem(key);
            if (text === null || fits(text)) return;
            localStorage.setItem("damaged-" + stamp + ":" + key, text);
            localStorage.removeItem(key);
            console.log("WebPreferencesStore: the value of \"" + key + "\" fits no stored form; kept as \"damaged-" +
                        stamp + ":" + key + "\"");
            ++moved;
        });
    } catch (e) {}
    return moved;
});

EM_JS(int, JsHasKey, (const char* key, int keyLength), {
    return Module.orvaneStore.read(key, keyLength) !== null ? 1 : 0;
});

EM_JS(void, JsDeleteKey, (const char* key, int keyLength), {
    Module.orvaneStore.write(key, keyLength, null);
});

EM_JS(void, JsDeleteAll, (), { Module.orvaneStore.clear(); });

EM_JS(void, JsBeginTransaction, (), { Module.orvaneStore.begin(); });

EM_JS(int, JsCommitTransaction, (), { return Module.orvaneStore.commit(); });

// The tag comes as a character code: 105 and 42 give "i42". A float arrives widened to double, so
// 0.1f is stored as "f0.10000000149011612" and narrows back to the same float.
EM_JS(int, JsSetNumber, (const char* key, int keyLength, int tag, double value), {
    return Module.orvaneStore.write(key, keyLength, String.fromCharCode(tag) + String(value));
});

EM_JS(int, JsSetString, (const char* key, int keyLength, const char* bytes, int length), {
    var data = HEAPU8.subarray(bytes, bytes + length);
    var text;
    try {
        // fatal turns invalid UTF-8 into an exception and so into the "b" form; ignoreBOM keeps a
        // leading byte order mark, which would otherwise be lost from the string.
        text = "s" + new TextDecoder("utf-8", { fatal: true, ignoreBOM: true }).decode(data);
    } catch (e) {
        // One character per byte: FF 41 becomes "b", U+00FF, "A", and reads back as two bytes.
        text = "b";
        for (var i = 0; i < data.length; ++i) text += String.fromCharCode(data[i]);
    }
    return Module.orvaneStore.write(key, keyLength, text);
});

// The number stored under key with the given tag; NaN when absent or of another kind.
EM_JS(double, JsGetNumber, (const char* key, int keyLength, int tag), {
    var text = Module.orvaneStore.read(key, keyLength);
    if (text === null || text.charCodeAt(0) !== tag) return NaN;
    var value = Number(text.substring(1));
    return text.length > 1 ? value : NaN;
});

// Byte count of the string under key (kept for JsTakeString), or -1.
EM_JS(int, JsGetString, (const char* key, int keyLength), {
    var text = Module.orvaneStore.read(key, keyLength);
    if (text === null) return -1;
    var bytes;
    if (text.charAt(0) === "s") {
        bytes = new TextEncoder().encode(text.substring(1));
    } else if (text.charAt(0) === "b") {
        bytes = new Uint8Array(text.length - 1);
        for (var i = 1; i < text.length; ++i) bytes[i - 1] = text.charCodeAt(i);
    } else {
        return -1;
    }
    Module.orvaneStore.taken = bytes;
    return bytes.length;
});

// Every key as one JSON array of strings in UTF-8 (kept for JsTakeString);
// answers its byte count. One stringify and one encode for all keys: per key
// they would cost more than the rest together.
EM_JS(int, JsKeys, (), {
    var store = Module.orvaneStore;
    var keys = new Set();
    if (!(store.pending && store.cleared)) {
        try {
            for (var i = 0; i < localStorage.length; ++i) keys.add(localStorage.key(i));
        } catch (e) {}
    }
    keys.delete(store.journalKey);
    if (store.pending) store.pending.forEach(function(value, key) { if (value === null) keys.delete(key); else keys.add(key); });
    store.taken = new TextEncoder().encode(JSON.stringify(Array.from(keys)));
    return store.taken.length;
});

EM_JS(void, JsTakeString, (char* out), {
    HEAPU8.set(Module.orvaneStore.taken, out);
    Module.orvaneStore.taken = null;
});
// clang-format on

// The local date and time as YYYYMMDD-HHMMSS.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Character codes of the tags; they must match the letters tested in JsMoveDamaged.
constexpr int INT_TAG = 'i';
constexpr int FLOAT_TAG = 'f';

int Length(std::string_view text) { return static_cast<int>(text.size()); }

// Logs a refused write, and tells the grown-up once per run.
void ReportFailedWrite(int written, std::string_view key) {
    static bool told = false;
    if (written) return;
    Log("WebPreferencesStore: localStorage refused the value of \"" + std::string(key) +
        "\" (storage full or disabled)");
    if (!std::exchange(told, true)) StartNotices::Post(StartNotices::PROGRESS_NOT_KEPT);
}

// The strings of a JSON array of strings as JSON.stringify writes it (escapes
// \" \\ \b \f \n \r \t and \uXXXX, surrogate pairs included), as UTF-8.
// Runs without escapes are copied whole: thousands of keys are read at a start.
std::vector<std::string> ReadStrings(std::string_view json) {
    std::vector<std::string> strings;
    const auto unit = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4 && i < json.size(); ++i) {
            const char c = json[i];
            value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
        }
        return static_cast<char16_t>(value);
    };
    std::size_t at = json.find('"');
    while (at != std::string_view::npos) {
        std::string text;
        ++at;
        for (;;) {
            const std::size_t stop = json.find_first_of("\"\\", at);
            if (stop == std::string_view::npos) return strings;  // cut short: what was whole
            text.append(json, at, stop - at);
            at = stop + 1;
            if (json[stop] == '"') break;
            const char code = at < json.size() ? json[at] : '"';
            if (code == 'u') {
                std::u16string units;
                for (; at + 4 < json.size() && json[at] == 'u' && json[at - 1] == '\\'; at += 6)
                    units += unit(at + 1);
                text += Utf16::ToUtf8(units);
                at -= 1;  // back on the character after the last escape
                continue;
            }
            static constexpr std::string_view CODES = "bfnrt";
            static constexpr std::string_view CHARACTERS = "\b\f\n\r\t";
            const std::size_t named = CODES.find(code);
            text += named == std::string_view::npos ? code : CHARACTERS[named];
            ++at;
        }
        strings.push_back(std::move(text));
        at = json.find('"', at);
    }
    return strings;
}

}  // namespace

WebPreferencesStore::WebPreferencesStore() {
    JsInstallStore();
    const std::string stamp = Stamp();
    if (JsMoveDamaged(stamp.c_str()) == 0) return;
    // One notice per start, however many values were moved.
    StartNotices::Post(StartNotices::PROGRESS_RESTORED);
}

bool WebPreferencesStore::HasKey(std::string_view key) const {
    return JsHasKey(key.data(), Length(key)) != 0;
}

void WebPreferencesStore::DeleteKey(std::string_view key) { JsDeleteKey(key.data(), Length(key)); }

void WebPreferencesStore::DeleteAll() { JsDeleteAll(); }

void WebPreferencesStore::BeginTransaction() { JsBeginTransaction(); }

bool WebPreferencesStore::CommitTransaction() {
    const int stored = JsCommitTransaction();
    ReportFailedWrite(stored, "the writes of one action");
    return stored != 0;
}

void WebPreferencesStore::SetInt(std::string_view key, std::int32_t value) {
    ReportFailedWrite(JsSetNumber(key.data(), Length(key), INT_TAG, value), key);
}

void WebPreferencesStore::SetFloat(std::string_view key, float value) {
    ReportFailedWrite(JsSetNumber(key.data(), Length(key), FLOAT_TAG, value), key);
}

void WebPreferencesStore::SetString(std::string_view key, std::string_view value) {
    ReportFailedWrite(JsSetString(key.data(), Length(key), value.data(), Length(value)), key);
}

std::optional<std::int32_t> WebPreferencesStore::GetInt(std::string_view key) const {
    const double value = JsGetNumber(key.data(), Length(key), INT_TAG);
    constexpr double LOWEST = std::numeric_limits<std::int32_t>::min();
    constexpr double HIGHEST = std::numeric_limits<std::int32_t>::max();
    // Negated so that NaN, which fails both comparisons, ends up as nullopt too.
    if (!(value >= LOWEST && value <= HIGHEST)) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<float> WebPreferencesStore::GetFloat(std::string_view key) const {
    const double value = JsGetNumber(key.data(), Length(key), FLOAT_TAG);
    // NaN alone differs from itself; here it means a missing key, a value of another kind or a
    // stored NaN.
    if (value != value) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<std::string> WebPreferencesStore::GetString(std::string_view key) const {
    const int length = JsGetString(key.data(), Length(key));
    if (length < 0) return std::nullopt;
    std::string value(static_cast<std::size_t>(length), '\0');
    // Must directly follow JsGetString, whose bytes wait in the one slot that the next string read
    // overwrites.
    JsTakeString(value.data());
    return value;
}

std::vector<std::string> WebPreferencesStore::Keys() const {
    std::string json(static_cast<std::size_t>(JsKeys()), '\0');
    JsTakeString(json.data());
    std::vector<std::string> keys = ReadStrings(json);
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace Orvane

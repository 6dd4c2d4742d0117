#include "platform/web/WebAnalytics.h"

#include "platform/core/Log.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Orvane {
namespace {

// clang-format off
// The log lives on the page as an array and is written whole after each event,
// as "s" + JSON: the string form of the preferences store, which therefore
// leaves it where it is at start. Earlier versions wrote the bare JSON, which
// the store moved aside at every start as "damaged-<stamp>:orvane_events"; those
// logs, and a bare one not moved yet, are merged in here once and removed.
EM_JS(int, JsLoadEvents, (int limit), {
    var parse = function(text) {
        if (text === null) return [];
        try {
            var events = JSON.parse(text.charAt(0) === "s" ? text.substring(1) : text);
            return Array.isArray(events) ? events.filter(Array.isArray) : [];
        } catch (e) {
            return [];
        }
    };
    var log = { events: [], text: null };
    Module.orvaneEventLog = log;
    log.save = function() {
        try { localStorage.setItem("orvane_events", "s" + JSON.stringify(log.events)); return 1; } catch (e) { return 0; }
    };
    var merged = 0;
    try {
        var text = localStorage.getItem("orvane_events");
        log.events = parse(text);
        if (text !== null && text.charAt(0) !== "s") ++merged;
        var stray = [];
        for (var i = 0; i < localStorage.length; ++i) {
            var key = localStorage.key(i);
            if (key.indexOf("damaged-") === 0 && key.endsWith(":orvane_events")) stray.push(key);
        }
        stray.forEach(function(key) { log.events = log.events.concat(parse(localStorage.getItem(key))); });
        if (stray.length === 0 && merged === 0) return 0;
        log.events.sort(function(a, b) { return a[0] - b[0]; });
        if (log.events.length > limit) log.events.splice(0, log.events.length - limit);
        if (!log.save()) return -1;
        stray.forEach(function(key) { localStorage.removeItem(key); });
        return stray.length + merged;
    } catch (e) {
        return -1;
    }
});

EM_JS(int, JsAppendEvent, (double time, const char* name, const char* parameter, int hasValue, int value, int limit), {
    var log = Module.orvaneEventLog;
    log.events.push([time, UTF8ToString(name), hasValue ? UTF8ToString(parameter) : null, hasValue ? value : null]);
    if (log.events.length > limit) log.events.splice(0, log.events.length - limit);
    return log.save();
});

// Byte count of the log's UTF-8 JSON text, kept on the page for JsTakeEvents.
EM_JS(int, JsEventsLength, (), {
    var log = Module.orvaneEventLog;
    log.text = new TextEncoder().encode(JSON.stringify(log.events));
    return log.text.length;
});

EM_JS(void, JsTakeEvents, (char* out), {
    var log = Module.orvaneEventLog;
    HEAPU8.set(log.text, out);
    log.text = null;
});
// clang-format on

}  // namespace

WebAnalytics::WebAnalytics() {
    const int merged = JsLoadEvents(MAX_EVENTS);
    if (merged < 0)
        Log("WebAnalytics: localStorage refused the merged event log (storage full or disabled); "
            "the earlier logs stay where they are");
    else if (merged > 0)
        Log("WebAnalytics: " + std::to_string(merged) +
            " event logs of an earlier version merged into \"orvane_events\"");
}

void WebAnalytics::Append(const AnalyticsEvent& event) {
    const bool hasValue = event.parameterValue.has_value();
    if (!JsAppendEvent(event.time, event.name.c_str(), event.parameterName.c_str(), hasValue ? 1 : 0,
                       event.parameterValue.value_or(0), MAX_EVENTS))
        Log("WebAnalytics: localStorage refused the event \"" + event.name + "\" (storage full or disabled)");
}

std::vector<AnalyticsEvent> WebAnalytics::Events() const {
    std::string text(static_cast<std::size_t>(JsEventsLength()), '\0');
    JsTakeEvents(text.data());
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    std::vector<AnalyticsEvent> events;
    if (!stored.is_array()) return events;
    for (const nlohmann::json& entry : stored) {
        if (!entry.is_array() || entry.size() != 4 || !entry[0].is_number() || !entry[1].is_string())
            continue;
        AnalyticsEvent& event = events.emplace_back();
        event.time = entry[0].get<double>();
        event.name = entry[1].get<std::string>();
        if (entry[2].is_string() && entry[3].is_number_integer()) {
            event.parameterName = entry[2].get<std::string>();
            event.parameterValue = entry[3].get<std::int32_t>();
        }
    }
    return events;
}

}  // namespace Orvane

/*
 * Stores events as a JSON array in localStorage and reads them back. Append pushes onto a list
 * held on the page and writes that whole list out, while Events parses the stored text instead.
 * The text comes over in two steps: JsEventsLength encodes it and gives its byte count, then
 * JsTakeEvents copies it into a string of that size.
 */
#include "platform/web/WebAnalytics.h"

#include "platform/core/Log.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>

namespace Orvane {
namespace {

// clang-format off
// The list is read from localStorage once and kept on the page, so an event
// costs one write of the list, not a parse of it too.
EM_JS(int, JsAppendEvent, (double time, const char* name, const char* parameter, int hasValue, int value, int limit), {
    if (!Module.orvaneEvents) {
        var stored;
        // Text that does not parse, or storage that throws, starts an empty list.
        try { stored = JSON.parse(localStorage.getItem("orvane_events") || "[]"); } catch (e) { stored = []; }
        Module.orvaneEvents = Array.isArray(stored) ? stored : [];
    }
    var events = Module.orvaneEvents;
    events.push([time, UTF8ToString(name), hasValue ? UTF8ToString(parameter) : null, hasValue ? value : null]);
    if (events.length > limit) events.splice(0, events.length - limit);
    try { localStorage.setItem("orvane_events", JSON.stringify(events)); return 1; } catch (e) { return 0; }
});

// Byte count of the stored log's UTF-8 text, kept on the page for JsTakeEvents.
EM_JS(int, JsEventsLength, (), {
    var text = null;
    try { text = localStorage.getItem("orvane_events"); } catch (e) {}
    Module.orvaneEventsText = new TextEncoder().encode(text || "[]");
    return Module.orvaneEventsText.length;
});

EM_JS(void, JsTakeEvents, (char* out), {
    HEAPU8.set(Module.orvaneEventsText, out);
    Module.orvaneEventsText = null;
});
// clang-format on

}  // namespace

// A refused event stays in the page's list, so a later write that succeeds stores it too, unless
// the limit has dropped it by then; until that write Events does not return it.
void WebAnalytics::Append(const AnalyticsEvent& event) {
    const bool hasValue = event.parameterValue.has_value();
    if (!JsAppendEvent(event.time, event.name.c_str(), event.parameterName.c_str(), hasValue ? 1 : 0,
                       event.parameterValue.value_or(0), MAX_EVENTS))
        Log("WebAnalytics: localStorage refused the event \"" + event.name + "\" (storage full or disabled)");
}

std::vector<AnalyticsEvent> WebAnalytics::Events() const {
    std::string text(static_cast<std::size_t>(JsEventsLength()), '\0');
    JsTakeEvents(text.data());
    // With exceptions turned off, damaged text gives a discarded value, which is no array and so
    // yields no events.
    const nlohmann::json stored = nlohmann::json::parse(text, nullptr, false);
    std::vector<AnalyticsEvent> events;
    if (!stored.is_array()) return events;
    for (const nlohmann::json& entry : stored) {
        if (!entry.is_array() || entry.size() != 4 || !entry[0].is_number() || !entry[1].is_string())
            continue;
        AnalyticsEvent& event = events.emplace_back();
        event.time = entry[0].get<double>();
        event.name = entry[1].get<std::string>();
        // Name and value are taken together or not at all.
        if (entry[2].is_string() && entry[3].is_number_integer()) {
            event.parameterName = entry[2].get<std::string>();
            event.parameterValue = entry[3].get<std::int32_t>();
        }
    }
    return events;
}

}  // namespace Orvane

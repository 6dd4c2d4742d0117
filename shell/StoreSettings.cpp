/*
 * Reads the store settings from a packaged JSON resource, starting from the defaults and replacing
 * only the values that pass their checks. Load fetches the text and Parse examines it, so a failed
 * read and malformed text both end in the defaults.
 */
#include "shell/StoreSettings.h"

#include "platform/core/Log.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

void Report(const std::string& what) {
    Log(std::string(StoreSettings::RESOURCE) + ": " + what + "; using the default");
}

void ReadString(const nlohmann::json& object, const char* field, std::string& value) {
    auto found = object.find(field);
    if (found == object.end()) return;
    if (found->is_string())
        value = found->get<std::string>();
    else
        Report(std::string(field) + " is not a string");
}

}  // namespace

StoreSettings StoreSettings::Parse(std::string_view json) {
    StoreSettings settings;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the check below covers bad syntax and a wrong top-level type alike.
    const nlohmann::json object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) {
        Report("not a JSON object");
        return settings;
    }
    ReadString(object, "androidPackageID", settings.androidPackageID);
    // Read into a copy first, so a template without the placeholder never overwrites the default.
    std::string urlTemplate = settings.urlTemplate;
    ReadString(object, "urlTemplate", urlTemplate);
    if (urlTemplate.find(PLACEHOLDER) == std::string::npos)
        Report("urlTemplate has no " + std::string(PLACEHOLDER));
    else
        settings.urlTemplate = urlTemplate;
    return settings;
}

StoreSettings StoreSettings::Load() {
    const ResourceReader* resources = Services::Current().resources;
    if (!resources) return {};
    Result<std::string> text = resources->ReadText(RESOURCE);
    if (!text) {
        Report(text.ErrorMessage());
        return {};
    }
    return Parse(*text);
}

}  // namespace Orvane

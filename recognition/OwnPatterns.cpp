#include "recognition/OwnPatterns.h"

#include "platform/Log.h"
#include "platform/PreferencesStore.h"
#include "platform/ResourceReader.h"
#include "platform/Services.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/PatternFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;

struct Cache {
    const PreferencesStore* store = nullptr;
    const ResourceReader* resources = nullptr;
    std::shared_ptr<const PatternSet> packaged;
    std::vector<NumberData> own;
    std::shared_ptr<const PatternSet> reading;
    std::uint64_t version = 0;
};

Cache& State() {
    static Cache cache;
    return cache;
}

void Rebuild(Cache& cache) {
    cache.resources = Services::Current().resources;
    cache.packaged = PackagedPatterns::Shared();
    if (cache.own.empty()) {
        cache.reading = cache.packaged;
    } else {
        std::vector<NumberData> all = cache.packaged->NumberDatas();
        all.insert(all.end(), cache.own.begin(), cache.own.end());
        cache.reading = std::make_shared<const PatternSet>(std::move(all));
    }
    ++cache.version;
}

// Boxes also run where no store is installed (the recogniser's own tests):
// there the packaged patterns are all there is.
void Read(Cache& cache) {
    cache.store = Services::Current().preferences;
    const std::optional<std::string> text =
        cache.store ? cache.store->GetString(OwnPatterns::KEY) : std::nullopt;
    cache.own = text ? OwnPatterns::Parse(*text) : std::vector<NumberData>{};
    Rebuild(cache);
}

// The cache of the installed services, read on first use of a store. Which
// packaged set the resources give is looked up (in the file system) only when
// the resource service is another one, or when CheckPackaged asks.
Cache& Current() {
    Cache& cache = State();
    const Services::Set& installed = Services::Current();
    if (cache.store != installed.preferences) {
        Read(cache);
    } else if (cache.resources != installed.resources) {
        Rebuild(cache);
    }
    return cache;
}

void Store(Cache& cache) {
    PreferencesStore& store = Services::Preferences();
    if (cache.own.empty()) {
        store.DeleteKey(OwnPatterns::KEY);
    } else {
        store.SetString(OwnPatterns::KEY, OwnPatterns::Serialise(cache.own));
    }
    store.Flush();
    Rebuild(cache);
}

}  // namespace

const std::vector<NumberData>& OwnPatterns::Patterns() { return Current().own; }

void OwnPatterns::SetDigit(int digit, const std::vector<NumberData>& drawings) {
    Cache& cache = Current();
    std::erase_if(cache.own, [digit](const NumberData& data) { return data.number == digit; });
    for (size_t k = 0; k < drawings.size(); ++k) {
        NumberData& added = cache.own.emplace_back(drawings[k]);
        added.number = digit;
        added.name = std::to_string(digit) + "-own-" + std::to_string(k);
    }
    // Digit order, so the stored list reads the same however it was taught.
    std::stable_sort(cache.own.begin(), cache.own.end(),
                     [](const NumberData& a, const NumberData& b) { return a.number < b.number; });
    Store(cache);
}

void OwnPatterns::Forget() {
    Cache& cache = Current();
    cache.own.clear();
    Store(cache);
}

void OwnPatterns::Reload() { Read(State()); }

std::shared_ptr<const PatternSet> OwnPatterns::ReadingSet() { return Current().reading; }

std::shared_ptr<const PatternSet> OwnPatterns::Packaged() { return Current().packaged; }

void OwnPatterns::CheckPackaged() {
    Cache& cache = Current();
    if (cache.packaged != PackagedPatterns::Shared()) Rebuild(cache);
}

std::uint64_t OwnPatterns::Version() { return State().version; }

std::string OwnPatterns::Serialise(const std::vector<NumberData>& patterns) {
    Json list = Json::array();
    for (const NumberData& data : patterns) list.push_back(PatternFile::ToJson(data));
    return list.dump();
}

std::vector<NumberData> OwnPatterns::Parse(std::string_view text) {
    const Json list = Json::parse(text.begin(), text.end(), nullptr, false);
    std::vector<NumberData> patterns;
    if (list.is_discarded() || !list.is_array()) {
        Log(std::string("Own digit patterns ignored: \"") + KEY + "\" is not a JSON list");
        return patterns;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        std::string error;
        if (std::optional<NumberData> data = PatternFile::FromJson(list[i], error)) {
            patterns.push_back(std::move(*data));
        } else {
            Log("Own digit pattern " + std::to_string(i) + " skipped: " + error);
        }
    }
    return patterns;
}

}  // namespace Orvane

/*
 * Keeps the taught and learned digit patterns in one process-wide cache and writes changes through
 * to the preferences store. Calls enter by Current, which rereads the store or drops the built set
 * when the installed services are no longer those the cache was filled from; Reload and Version go
 * to the cache directly. A change edits the cached lists first, then Store writes them and Rebuild
 * drops the sets and raises the version. The merged set is put together in Built at the next
 * request. Stored text passes through Parse and then Capped before it reaches the cache.
 */
#include "recognition/OwnPatterns.h"

#include "platform/core/Log.h"
#include "platform/services/PreferencesStore.h"
#include "platform/services/PreferencesTransaction.h"
#include "platform/services/ResourceReader.h"
#include "platform/services/Services.h"
#include "recognition/PackagedPatterns.h"
#include "recognition/PatternFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;

// `store` and `resources` note which services the contents came from; they are compared by address
// and not owned. `reading` is null between a change and the next request, and `packaged` is set
// and reset together with it.
struct Cache {
    const PreferencesStore* store = nullptr;
    const ResourceReader* resources = nullptr;
    std::shared_ptr<const PatternSet> packaged;
    std::vector<NumberData> own;
    std::vector<NumberData> learned;
    std::shared_ptr<const PatternSet> reading;
    std::uint64_t version = 0;
};

Cache& State() {
    static Cache cache;
    return cache;
}

// The reading set is built when a box first asks for it, not when the store is
// read: the app starts (and switches learners) without reading every packaged pattern.
void Rebuild(Cache& cache) {
    // Noting the reader here keeps Current from rebuilding again at its next call.
    cache.resources = Services::Current().resources;
    cache.packaged.reset();
    cache.reading.reset();
    // Goes up when the set is dropped, not when Built makes the next one, so a caller comparing
    // versions learns of a change before the build is paid for.
    ++cache.version;
}

// A finished set is reused unless resources are still arriving; until then each call takes the
// packaged patterns anew. With no own or learned patterns the packaged set itself is handed out,
// which saves a copy and a second indexing.
Cache& Built(Cache& cache) {
    if (cache.reading && !(cache.resources && cache.resources->Arriving())) return cache;
    cache.packaged = PackagedPatterns::Shared();
    if (cache.own.empty() && cache.learned.empty()) {
        cache.reading = cache.packaged;
    } else {
        std::vector<NumberData> all = cache.packaged->NumberDatas();
        all.insert(all.end(), cache.own.begin(), cache.own.end());
        all.insert(all.end(), cache.learned.begin(), cache.learned.end());
        cache.reading = std::make_shared<const PatternSet>(std::move(all));
    }
    return cache;
}

// What a store may hold beyond what the app writes (a tampered or damaged
// value) is dropped, with one log line for the list.
std::vector<NumberData> Capped(const char* key, std::vector<NumberData> patterns, bool newest, int perDigit) {
    std::vector<NumberData> kept;
    std::array<int, 10> counts{};
    for (NumberData& pattern : patterns) {
        // Replaying the list through KeepNewest leaves the last `perDigit` of each digit: with 2,
        // three stored patterns of one digit end as the second and third, while the other branch
        // keeps the first and second. That branch tests the digit's range before it indexes
        // `counts`.
        if (newest) {
            OwnPatterns::KeepNewest(kept, std::move(pattern), perDigit);
        } else if (pattern.number >= 0 && pattern.number <= 9 && counts[pattern.number] < perDigit) {
            ++counts[pattern.number];
            kept.push_back(std::move(pattern));
        }
    }
    // Moving patterns out leaves the length of `patterns` as it was, so the difference is the
    // number dropped.
    if (kept.size() < patterns.size())
        Log(std::string("Digit patterns of \"") + key +
            "\": " + std::to_string(patterns.size() - kept.size()) + " beyond " + std::to_string(perDigit) +
            " a digit ignored");
    return kept;
}

// Boxes also run where no store is installed (the recogniser's own tests):
// there the packaged patterns are all there is.
void Read(Cache& cache) {
    cache.store = Services::Current().preferences;
    const auto stored = [&cache](const char* key) {
        const std::optional<std::string> text = cache.store ? cache.store->GetString(key) : std::nullopt;
        return text ? OwnPatterns::Parse(*text) : std::vector<NumberData>{};
    };
    cache.own = Capped(OwnPatterns::KEY, stored(OwnPatterns::KEY), false, OwnPatterns::OWN_PER_DIGIT);
    cache.learned = Capped(OwnPatterns::LEARNED_KEY, stored(OwnPatterns::LEARNED_KEY), true,
                           OwnPatterns::LEARNED_PER_DIGIT);
    Rebuild(cache);
}

// The cache of the installed services, read on first use of a store. Which
// packaged set the resources give is looked up (in the file system) only when
// the resource service is another one, or when CheckPackaged asks.
Cache& Current() {
    Cache& cache = State();
    const Services::Set& installed = Services::Current();
    // `store` starts as null, so with no store installed this test finds no difference and the
    // lists stay empty; the resource test below then does the rebuild. Read ends in Rebuild, so a
    // new store covers a new reader as well.
    if (cache.store != installed.preferences) {
        Read(cache);
    } else if (cache.resources != installed.resources) {
        Rebuild(cache);
    }
    return cache;
}

// Writes the lists of `keys` (KEY, LEARNED_KEY) that changed, then rebuilds the reading set once.
void Store(Cache& cache, std::initializer_list<const char*> keys) {
    PreferencesStore& store = Services::Preferences();
    PreferencesTransaction write;  // forgetting clears both lists or neither
    for (const char* key : keys) {
        // Compares addresses, not text: callers must pass the constants KEY and LEARNED_KEY
        // themselves, since another copy of the same characters could select the wrong list.
        const std::vector<NumberData>& patterns = key == OwnPatterns::KEY ? cache.own : cache.learned;
        // An empty list removes its key; Read takes a missing key as an empty list.
        if (patterns.empty()) {
            store.DeleteKey(key);
        } else {
            store.SetString(key, OwnPatterns::Serialise(patterns));
        }
    }
    write.Commit();
    store.Flush();
    Rebuild(cache);
}

}  // namespace

const std::vector<NumberData>& OwnPatterns::Patterns() { return Current().own; }

void OwnPatterns::SetDigit(int digit, const std::vector<NumberData>& drawings) {
    Cache& cache = Current();
    // `drawings` must not be the list Patterns() returns: it is read after this erase and while
    // the cached list grows.
    std::erase_if(cache.own, [digit](const NumberData& data) { return data.number == digit; });
    for (size_t k = 0; k < drawings.size(); ++k) {
        NumberData& added = cache.own.emplace_back(drawings[k]);
        added.number = digit;
        added.name = std::to_string(digit) + "-own-" + std::to_string(k);
    }
    // Digit order, so the stored list reads the same however it was taught.
    std::stable_sort(cache.own.begin(), cache.own.end(),
                     [](const NumberData& a, const NumberData& b) { return a.number < b.number; });
    Store(cache, {KEY});
}

std::vector<NumberData> OwnPatterns::FromDrawing(const CanonicalDigit::Strokes& strokes,
                                                 const std::vector<float>& shears) {
    float foot = std::numeric_limits<float>::max();
    for (const auto& stroke : strokes)
        for (const Vector3& p : stroke) foot = std::min(foot, p.y);
    std::vector<NumberData> patterns;
    for (float shear : shears) {
        CanonicalDigit::Strokes slanted = strokes;
        // The lowest point stays in place and higher ones move in proportion: with the foot at 100
        // and shear 0.15, a point at y 300 moves by 0.15 * 200 = 30 in x.
        for (auto& stroke : slanted)
            for (Vector3& p : stroke) p.x += shear * (p.y - foot);
        if (std::optional<NumberData> features = CanonicalDigit::Features(slanted, 0.0f))
            patterns.push_back(std::move(*features));
    }
    return patterns;
}

const std::vector<NumberData>& OwnPatterns::Learned() { return Current().learned; }

void OwnPatterns::Learn(const std::vector<std::pair<int, CanonicalDigit::Strokes>>& drawings) {
    Cache& cache = Current();
    bool changed = false;
    for (size_t i = 0; i < drawings.size(); ++i) {
        const auto& [digit, strokes] = drawings[i];
        std::optional<NumberData> features = CanonicalDigit::Features(strokes, 0.0f);
        if (!features || digit < 0 || digit > 9) continue;
        // Must be set before KeepNewest, which counts and drops by the pattern's own number.
        features->number = digit;
        // Running numbers keep the names apart; only diagnostics read them.
        features->name =
            std::to_string(digit) + "-learned-" + std::to_string(cache.version) + "-" + std::to_string(i);
        KeepNewest(cache.learned, std::move(*features), LEARNED_PER_DIGIT);
        changed = true;
    }
    // When no drawing gave features for a digit 0-9, the store is not written and the built set
    // stays.
    if (changed) Store(cache, {LEARNED_KEY});
}

void OwnPatterns::Confirm(int digit, const CanonicalDigit::Strokes& strokes) {
    const std::vector<NumberData>& own = Patterns();
    const bool taught =
        std::any_of(own.begin(), own.end(), [digit](const NumberData& data) { return data.number == digit; });
    if (taught) {
        Learn({{digit, strokes}});
    } else if (std::vector<NumberData> drawings = FromDrawing(strokes); !drawings.empty()) {
        SetDigit(digit, drawings);
    }
}

// New patterns go to the end, so the first match is the digit's oldest. One is dropped per call,
// which holds a list at `perDigit` but does not shrink a longer one. `perDigit` must be at least
// 1: with 0 and no pattern of the digit, erase would get the end iterator.
void OwnPatterns::KeepNewest(std::vector<NumberData>& learned, NumberData pattern, int perDigit) {
    const int digit = pattern.number;
    const auto ofDigit = [digit](const NumberData& data) { return data.number == digit; };
    if (std::count_if(learned.begin(), learned.end(), ofDigit) >= perDigit)
        learned.erase(std::find_if(learned.begin(), learned.end(), ofDigit));
    learned.push_back(std::move(pattern));
}

void OwnPatterns::Forget() {
    Cache& cache = Current();
    cache.own.clear();
    cache.learned.clear();
    Store(cache, {KEY, LEARNED_KEY});
}

// Skips Current, which would see the same store address and keep the old lists.
void OwnPatterns::Reload() { Read(State()); }

// The caller shares ownership, so a set in use outlives a later Rebuild.
std::shared_ptr<const PatternSet> OwnPatterns::ReadingSet() { return Built(Current()).reading; }

std::shared_ptr<const PatternSet> OwnPatterns::Packaged() { return Built(Current()).packaged; }

void OwnPatterns::CheckPackaged() {
    Cache& cache = Current();
    // Sets are compared by address, as Shared returns the same one for the same location once its
    // resources have arrived. With nothing built yet there is nothing to drop, and Built will do
    // the lookup.
    if (cache.packaged && cache.packaged != PackagedPatterns::Shared()) Rebuild(cache);
}

std::uint64_t OwnPatterns::Version() { return State().version; }

std::string OwnPatterns::Serialise(const std::vector<NumberData>& patterns) {
    Json list = Json::array();
    for (const NumberData& data : patterns) list.push_back(PatternFile::ToJson(data));
    return list.dump();
}

std::vector<NumberData> OwnPatterns::Parse(std::string_view text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, tested
    // below.
    const Json list = Json::parse(text.begin(), text.end(), nullptr, false);
    std::vector<NumberData> patterns;
    if (list.is_discarded() || !list.is_array()) {
        Log(std::string("Own digit patterns ignored: \"") + KEY + "\" is not a JSON list");
        return patterns;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        std::string error;
        if (std::optional<NumberData> data = PatternFile::FromJson(list[i], error)) {
            // Stored order is kept, since Capped tells first from newest by position.
            patterns.push_back(std::move(*data));
        } else {
            Log("Own digit pattern " + std::to_string(i) + " skipped: " + error);
        }
    }
    return patterns;
}

}  // namespace Orvane

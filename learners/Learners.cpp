/*
 * Keeps several learners on one device by swapping the stores behind the services the app already
 * uses. Start loads or creates the roster, opens the current learner's store, moves stray keys
 * into it and installs two wrappers into Services, one for preferences and one for history; Switch
 * then only repoints those wrappers. All state sits in one Run, and a non-null `routed` marks that
 * several learners are possible: without it the operations answer for a single learner or refuse.
 * Roster changes are written straight to the device's store.
 */
#include "learners/Learners.h"

#include "course/CPlayerPrefs.h"
#include "learners/CurrentHistory.h"
#include "learners/LearnerFile.h"
#include "learners/Roster.h"
#include "learners/StoredValues.h"
#include "platform/core/Log.h"
#include "platform/services/LearnerStores.h"
#include "platform/services/RoutedPreferences.h"
#include "platform/services/Services.h"
#include "platform/services/StoredPracticeHistory.h"
#include "platform/services/Translation.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <utility>

namespace Orvane {
namespace {

// What Start set up; empty (no `routed`) for a device of one learner.
struct Run {
    LearnerStores* stores = nullptr;
    // The preferences store found at Start, below the routing. The roster is written here
    // directly, since the rule keeps its key reserved.
    PreferencesStore* device = nullptr;
    Roster roster;
    // Has to stay open as long as `routed` and `history` point into it.
    LearnerStore current;
    std::unique_ptr<RoutedPreferences> routed;
    CurrentHistory history;
    Services::Set replaced;  // the slots Start took over
    // Survives a Stop, which resets the other fields.
    std::function<void()> switchHook;
};

// The one Run is reset in place and never moved, so the address of its `history` given to Services
// stays good between Start and Stop.
Run& State() {
    static Run run;
    return run;
}

// The rule copies the shared keys but holds `stores` by reference, so the runtime's stores must
// outlive it. Reserved keys are tested first and stay reserved even if the shared list names them.
RoutedPreferences::Rule MakeRule(const Learners::SharedKeys& shared, const LearnerStores& stores) {
    return [shared, &stores](std::string_view key) {
        using Place = RoutedPreferences::Place;
        if (key == Roster::KEY || stores.IsRuntimeKey(key)) return Place::Reserved;
        const auto named = [key](const std::string& name) { return key == name; };
        const auto starts = [key](const std::string& prefix) { return key.starts_with(prefix); };
        if (std::any_of(shared.names.begin(), shared.names.end(), named) ||
            std::any_of(shared.prefixes.begin(), shared.prefixes.end(), starts))
            return Place::Device;
        return Place::Learner;
    };
}

// The roster as stored, or rebuilt from the stores there are when its text is
// unreadable: a learner is never lost with the roster.
Roster LoadRoster(const PreferencesStore& device, const LearnerStores& stores) {
    Result<Roster> stored = Roster::Read(device);
    // A device with no roster yet also returns here, with an empty one, which Start takes as an
    // adoption.
    if (stored) return std::move(stored).Value();
    Log("learners: " + stored.ErrorMessage() + "; rebuilt from the learners' stores");
    Roster rebuilt;
    std::vector<std::string> ids = stores.Ids();
    std::sort(ids.begin(), ids.end());
    for (const std::string& id : ids) {
        rebuilt.learners.push_back({id, "", ""});
        // Keeps new ids above the numbers in use: stores "1" and "3" leave `next` at 4.
        rebuilt.next = std::max(rebuilt.next, std::atoi(id.c_str()) + 1);
    }
    // With no stores at all the roster stays empty, and Start adopts what the device holds.
    if (!rebuilt.learners.empty()) rebuilt.current = rebuilt.learners.front().id;
    return rebuilt;
}

// Moves the learner's keys that the device's store holds into the current
// learner's store: copied, then the roster written, then deleted. False (and
// nothing deleted) when the copies are not stored.
// At the adoption of an install (`adopting`), the lessons of the device's own
// history go too: the learner's store is new then, so a copy cut short is
// replaced whole by the next one.
bool MoveLearnerKeys(Run& run, const RoutedPreferences::Rule& rule, PracticeHistory* deviceHistory,
                     bool adopting) {
    std::vector<std::string> keys;
    for (std::string& key : run.device->Keys())
        if (rule(key) == RoutedPreferences::Place::Learner) keys.push_back(std::move(key));
    const bool lessons = adopting && deviceHistory && deviceHistory->Count() > 0;
    if (!keys.empty() || lessons) {
        PreferencesStore& learner = *run.current.preferences;
        learner.BeginTransaction();
        if (lessons) {
            run.current.history->Clear();
            for (const PracticeRecord& lesson : deviceHistory->Read()) run.current.history->Append(lesson);
        }
        const bool copied = StoredValues::Copy(*run.device, learner, keys);
        // The commit stands first in the test so that the transaction is closed even when the copy
        // failed.
        if (!learner.CommitTransaction() || !copied) return false;
        // Flushed before the roster is written: once a roster exists the next start no longer
        // adopts, and so would not copy the lessons again.
        learner.Flush();
    }
    // Written even when nothing had to move, so that a fresh install keeps its first learner.
    run.roster.Write(*run.device);
    run.device->Flush();
    if (keys.empty() && !lessons) return true;
    run.device->BeginTransaction();
    for (const std::string& key : keys) run.device->DeleteKey(key);
    if (lessons) deviceHistory->Clear();
    run.device->CommitTransaction();
    return true;
}

// Deletes the stores of the learners removed from the roster; those that
// cannot be deleted now are tried again at the next start.
void FinishRemovals(Run& run) {
    if (run.roster.removing.empty()) return;
    std::erase_if(run.roster.removing, [&](const std::string& id) {
        if (run.stores->Remove(id)) return true;
        Log("learners: the store of learner " + id + " is deleted at the next start");
        return false;
    });
    run.roster.Write(*run.device);
}

// Services keeps pointing at the two wrappers, so a switch changes only what they point to. It
// must run before the previous store is closed.
void InstallCurrent(Run& run) {
    run.routed->SetLearner(*run.current.preferences);
    run.history.Set(*run.current.history);
}

// Changes the roster's entry of `id` and stores the roster; false for an unknown id.
bool Change(std::string_view id, const std::function<void(Learner&)>& change) {
    Run& run = State();
    // Without routing there is no roster entry to change, so a rename or a new picture is refused.
    Learner* learner = run.routed ? run.roster.Find(id) : nullptr;
    if (!learner) return false;
    change(*learner);
    run.roster.Write(*run.device);
    return true;
}

// Replaces whatever the store held, so leftovers of an interrupted add under the same id do not
// mix in. DeleteAll comes before the lessons are appended, because a history may keep its rows
// under keys of this very store.
bool WriteFileInto(const LearnerFile& file, LearnerStore& store) {
    PreferencesStore& keys = *store.preferences;
    keys.BeginTransaction();
    keys.DeleteAll();
    store.history->Clear();
    for (const auto& [key, value] : file.keys) StoredValues::Write(keys, key, value);
    for (const PracticeRecord& lesson : file.lessons) store.history->Append(lesson);
    const bool stored = keys.CommitTransaction();
    keys.Flush();
    return stored;
}

}  // namespace

// Stop comes first, so that a second Start records the runtime's own services in `replaced` and
// not the wrappers of the first. Nothing is installed until the learner's keys are stored, so both
// early returns leave the app on the services it had.
void Learners::Start(const SharedKeys& shared) {
    Stop();
    Run& run = State();
    Services::Set set = Services::Current();
    if (!set.learnerStores) return;
    run.stores = set.learnerStores;
    run.device = set.preferences;
    run.roster = LoadRoster(*run.device, *run.stores);
    const bool adopting = run.roster.learners.empty();
    if (adopting) {
        // An empty roster counts from 1, so an adoption cut short before the roster was written
        // takes the same id again and finishes in the same store.
        const std::string id = run.roster.NewId();
        run.roster.learners.push_back({id, "", ""});
        run.roster.current = id;
    }
    // An id that is not in the list gives way to the first learner; the list cannot be empty here.
    if (!run.roster.Find(run.roster.current)) run.roster.current = run.roster.learners.front().id;
    run.current = run.stores->Open(run.roster.current);
    RoutedPreferences::Rule rule = MakeRule(shared, *run.stores);
    if (!MoveLearnerKeys(run, rule, set.history, adopting)) {
        Log("learners: the learner's keys cannot be stored apart; this run keeps one learner in the device's "
            "store");
        // `routed` is still empty, so later calls answer as for SINGLE_ID.
        run.current = LearnerStore{};
        run.stores = nullptr;
        return;
    }
    FinishRemovals(run);
    run.routed = std::make_unique<RoutedPreferences>(*run.device, *run.current.preferences, std::move(rule));
    InstallCurrent(run);
    // Taken before the two slots are overwritten, since Stop reads the old pointers from here.
    run.replaced = set;
    set.preferences = run.routed.get();
    set.history = &run.history;
    Services::Install(set);
}

// Restores only the two slots Start replaced, in the set as it is now, so other services installed
// meanwhile stay. This comes before the reset, which destroys the wrappers.
void Learners::Stop() {
    Run& run = State();
    if (run.routed) {
        Services::Set set = Services::Current();
        set.preferences = run.replaced.preferences;
        set.history = run.replaced.history;
        Services::Install(set);
    }
    std::function<void()> hook = std::move(run.switchHook);
    run = Run{};
    run.switchHook = std::move(hook);
}

std::vector<Learner> Learners::All() {
    const Run& run = State();
    if (!run.routed) return {Current()};
    return run.roster.learners;
}

// The entry is dereferenced unchecked: Start, Switch and Remove keep `current` naming a listed
// learner.
Learner Learners::Current() {
    Run& run = State();
    if (!run.routed) return {std::string(SINGLE_ID), "", ""};
    return *run.roster.Find(run.roster.current);
}

bool Learners::Has(std::string_view id) {
    Run& run = State();
    return run.routed ? run.roster.Find(id) != nullptr : id == SINGLE_ID;
}

// Choosing the current learner again succeeds without reopening the store or running the hook.
bool Learners::Switch(std::string_view id) {
    Run& run = State();
    if (!run.routed) return id == SINGLE_ID;
    if (!run.roster.Find(id)) return false;
    if (id == run.roster.current) return true;
    LearnerStore previous = std::exchange(run.current, run.stores->Open(id));
    InstallCurrent(run);
    previous = LearnerStore{};  // closes the other learner's store, history first
    run.roster.current = std::string(id);
    run.roster.Write(*run.device);
    CPlayerPrefs::ForgetReportedKeys();
    // Last, so the hook finds the new id, store and roster in place.
    if (run.switchHook) run.switchHook();
    return true;
}

Result<std::string> Learners::Add(std::string_view name, std::string_view picture) {
    Run& run = State();
    if (!run.routed) return Error{"this device keeps one learner"};
    const std::string id = run.roster.NewId();
    run.stores->Remove(id);  // what an add cut short may have left
    run.roster.learners.push_back({id, std::string(name), std::string(picture)});
    run.roster.Write(*run.device);
    return id;
}

bool Learners::Rename(std::string_view id, std::string_view name) {
    return Change(id, [name](Learner& learner) { learner.name = std::string(name); });
}

bool Learners::SetPicture(std::string_view id, std::string_view picture) {
    return Change(id, [picture](Learner& learner) { learner.picture = std::string(picture); });
}

// A true answer means the learner is off the roster; the store itself may wait for the next start
// if it cannot be deleted yet.
bool Learners::Remove(std::string_view id) {
    Run& run = State();
    if (!run.routed || run.roster.learners.size() < 2 || !run.roster.Find(id)) return false;
    // The store to delete must not be the open one, so the switch comes first; it also moves
    // `current` off the entry about to be erased.
    if (id == run.roster.current) {
        const auto other = std::find_if(run.roster.learners.begin(), run.roster.learners.end(),
                                        [id](const Learner& learner) { return learner.id != id; });
        Switch(other->id);
    }
    // Copied because `id` may view the very roster entry that is erased next.
    const std::string removed(id);
    std::erase_if(run.roster.learners, [&](const Learner& learner) { return learner.id == removed; });
    // The roster first, naming the store to delete: a kill before it is gone leaves the deletion to the next
    // start.
    run.roster.removing.push_back(removed);
    run.roster.Write(*run.device);
    run.device->Flush();
    FinishRemovals(run);
    return true;
}

Result<std::string> Learners::Save(std::string_view id) {
    Run& run = State();
    const Learner* learner = run.routed ? run.roster.Find(id) : nullptr;
    if (!learner) return Error{"no learner \"" + std::string(id) + "\" to save"};
    // Opened only for another learner, and closed when this call returns; the current learner is
    // read from the store already open.
    LearnerStore opened;
    if (id != run.roster.current) opened = run.stores->Open(id);
    const LearnerStore& store = id == run.roster.current ? run.current : opened;
    LearnerFile file{learner->name, learner->picture, {}, store.history->Read()};
    for (const std::string& key : store.preferences->Keys()) {
        // The history's own keys (on the web) travel as its lessons.
        if (StoredPracticeHistory::OwnsKey(key)) continue;
        if (std::optional<StoredValue> value = StoredValues::Read(*store.preferences, key))
            file.keys.emplace_back(key, std::move(*value));
    }
    return file.Write();
}

// "Mia Rose" gives "Mia-Rose.orvane" and "A/B" gives "AB.orvane". An unknown id, or a name with no
// usable character, gives "learner.orvane".
std::string Learners::FileName(std::string_view id) {
    Run& run = State();
    const Learner* learner = run.routed ? run.roster.Find(id) : nullptr;
    std::string name;
    for (const char c : learner ? learner->name : std::string()) {
        // std::isalnum is undefined for negative values, which a signed char holds for bytes from
        // 0x80 up.
        const auto byte = static_cast<unsigned char>(c);
        // Letters of any script, digits, "-" and "_"; a space becomes "-"; nothing a path could misread.
        if (byte >= 0x80 || std::isalnum(byte) || c == '-' || c == '_')
            name += c;
        else if (c == ' ')
            name += '-';
    }
    return (name.empty() ? std::string("learner") : name) + std::string(FILE_EXTENSION);
}

Result<std::string> Learners::AddFromFile(std::string_view bytes) {
    Result<LearnerFile> file = LearnerFile::Read(bytes);
    if (!file) return Error{file.ErrorMessage()};
    Run& run = State();
    if (!run.routed) return Error{"this device keeps one learner"};
    // A copy gives out the id, so a refused write leaves the real roster and its counter as they
    // were.
    Roster roster = run.roster;
    const std::string id = roster.NewId();
    bool stored = false;
    {
        // The block closes this store before a failed one is removed.
        LearnerStore store = run.stores->Open(id);
        stored = WriteFileInto(*file, store);
    }
    if (!stored) {
        run.stores->Remove(id);
        return Error{Tr("The learner could not be added: the device's storage refused it.")};
    }
    roster.learners.push_back({id, file->name, file->picture});
    run.roster = std::move(roster);
    run.roster.Write(*run.device);
    return id;
}

void Learners::SetSwitchHook(std::function<void()> hook) { State().switchHook = std::move(hook); }

}  // namespace Orvane

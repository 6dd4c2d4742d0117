#pragma once

#include "learners/Learner.h"
#include "platform/core/Result.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// The children who play on this device, each with a store of their own (see
// Services::Set::learnerStores). The roster lives in the device's store; the
// current learner's store and history are installed into Services, behind the
// routed preferences store the app sees: the app keeps every key under its
// usual name and reaches the current learner's value.
//
// Without a runtime's learner stores (tests, tools) there is one learner,
// SINGLE_ID, kept in the installed preferences store as before, and the
// operations that need a second store refuse.
class Learners {
public:
    Learners() = delete;

    // The keys every learner shares (the device's settings): these names and
    // the keys that begin with one of the prefixes. Every other key is a learner's.
    struct SharedKeys {
        std::vector<std::string> names;
        std::vector<std::string> prefixes;
    };

    // At app start, once the runtime's services are installed: reads the roster
    // and installs the current learner's store and history. An install without
    // a roster becomes the first learner (no name yet), with every key it holds;
    // a learner's key found in the device's store later (written before the
    // start) goes to the current learner. Such keys are copied into the
    // learner's store, then the roster is written, then the copies left in the
    // device's store are deleted: a kill at any step loses nothing.
    static void Start(const SharedKeys& shared);
    // Puts back the services Start replaced and closes the learner's store.
    static void Stop();

    // Every learner, in the order they were added; one at least after Start.
    static std::vector<Learner> All();
    static Learner Current();
    static bool Has(std::string_view id);

    // Makes `id` the current learner: opens that learner's store and history,
    // installs them and runs the switch hook. The caller reloads the home
    // screen. False (nothing changed) for an unknown id.
    static bool Switch(std::string_view id);

    // A new learner with an empty store (the app then behaves as on a first
    // start); answers the new id. It does not become current.
    static Result<std::string> Add(std::string_view name, std::string_view picture);
    static bool Rename(std::string_view id, std::string_view name);
    static bool SetPicture(std::string_view id, std::string_view picture);
    // Deletes that learner's store only. Refused for the last learner and for
    // an unknown id; removing the current learner switches to the first other.
    static bool Remove(std::string_view id);

    // The learner file of `id`: the whole store and every history row.
    static Result<std::string> Save(std::string_view id);
    // A file name for Save's bytes, from the learner's name ("Mia.orvane").
    static std::string FileName(std::string_view id);
    // A new learner restored from a learner file (keeping the file's name and
    // picture); answers the new id. A damaged, foreign or newer-format file is
    // refused with a message to show, and nothing is changed.
    static Result<std::string> AddFromFile(std::string_view bytes);

    // Runs after every switch, once the new store is installed: caches of what
    // a learner's store holds read it afresh (the app installs it).
    static void SetSwitchHook(std::function<void()> hook);

    static constexpr std::string_view SINGLE_ID = "1";

    // The learner file's name ending, for FileExchange::Offered and Pick.
    static constexpr std::string_view FILE_EXTENSION = ".orvane";
};

}  // namespace Orvane

#pragma once

#include "course/CPlayerPrefs.h"
#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "screens/TeachOfferDialog.h"

#include <filesystem>

// A plain start on a fresh store offers teaching first. Tests that start so
// but are about something else begin past that offer, as a learner who has
// answered it "Later" (the offer after the first lesson still comes).
namespace Orvane::FirstStartOffer {

// In the preferences store installed now, before the app starts on it (the
// first learner takes the key over) or once it runs (the current learner's).
inline void Answered() { CPlayerPrefs::SetBool(TeachOfferDialog::OFFERED_AT_START_KEY, true); }

// In the store of a data folder the desktop app has not started on yet
// (--data-dir); false when that store cannot be opened.
inline bool AnsweredIn(const std::filesystem::path& dataDir) {
    auto store = SqlitePreferencesStore::Open(dataDir / DesktopOptions::DATABASE_FILE);
    if (!store) return false;
    (*store)->SetInt(TeachOfferDialog::OFFERED_AT_START_KEY, 1);
    return true;
}

}  // namespace Orvane::FirstStartOffer

/*
 * Gathers drawings for each digit and turns them into own patterns at the end. Awake ties each
 * card's box and button to its digit; a box's report then reaches OnDrawing, which keeps the
 * drawing or puts it aside, and ShowCard paints the card from readings_. Only Done stores
 * patterns, so until then the work lives in drawings_.
 */
#include "screens/TeachDialog.h"

#include "platform/scene/CloneMap.h"
#include "recognition/OwnPatterns.h"
#include "shell/Sound.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace Orvane {
void TeachDialog::Awake() {
    Dialog::Awake();
    for (int digit = 0; digit < DIGITS; ++digit) {
        Card& card = cards[digit];
        if (card.box)
            card.box->onDrawing = [this, digit](const CanonicalDigit::Strokes& drawing, int read, bool sure) {
                OnDrawing(digit, drawing, read, sure);
            };
        if (card.again) card.again->onClick = [this, digit] { WriteAgain(digit); };
    }
    if (doneButton) doneButton->onClick = [this] { Done(); };
}

void TeachDialog::Show() {
    Dialog::Show();
    // Only the put-aside flags start afresh; drawings and readings of an earlier showing remain,
    // and ShowCard displays them again.
    askedAgain_.fill(false);
    for (int digit = 0; digit < DIGITS; ++digit) {
        if (TeachBox* box = cards[digit].box.Get()) box->EnableDrawing(true);
        ShowCard(digit);
    }
}

void TeachDialog::OnDrawing(int digit, const CanonicalDigit::Strokes& drawing, int read, bool sure) {
    std::vector<CanonicalDigit::Strokes>& kept = drawings_[digit];
    // The exchange comes last so that only a sure misreading uses up the one refusal. On the card
    // for 3, a first sure 8 is put aside and a second is kept; a "no digit" reading of -1 is kept
    // at once.
    if (sure && read >= 0 && read != digit && !std::exchange(askedAgain_[digit], true)) {
        readings_[digit] = read;  // put aside; a drawing kept before stays
        ShowCard(digit);
        return;
    }
    kept.push_back(drawing);
    // Drops the oldest drawing once the limit is passed, so the latest ones remain.
    if (kept.size() > DRAWINGS_PER_DIGIT) kept.erase(kept.begin());
    readings_[digit] = read;
    ShowCard(digit);
    if (read == digit) {
        if (Sound* sound = Sound::instance.Get()) sound->Play(Sound::Others::Good, 1.0f);
    }
}

// Leaves askedAgain_ as it is, so a refusal already used up is not repeated after the card is
// emptied.
void TeachDialog::WriteAgain(int digit) {
    PlayClick();
    drawings_[digit].clear();
    readings_[digit] = NOT_WRITTEN;
    if (TeachBox* box = cards[digit].box.Get()) box->Clear();
    ShowCard(digit);
}

void TeachDialog::Done() {
    PlayClick();
    for (int digit = 0; digit < DIGITS; ++digit) {
        std::vector<NumberData> patterns;
        // One drawing can yield several patterns, all collected into a single list because
        // SetDigit is called once per digit.
        for (const CanonicalDigit::Strokes& drawing : drawings_[digit])
            for (NumberData& pattern : OwnPatterns::FromDrawing(drawing))
                patterns.push_back(std::move(pattern));
        if (!patterns.empty()) OwnPatterns::SetDigit(digit, patterns);
    }
    Close();
}

// Derives the whole card from the last reading: -2 hides the text and leaves the quiet border, -1
// shows "?" and asks again, the card's own digit shows the tick, and another digit shows that
// number and asks again.
void TeachDialog::ShowCard(int digit) {
    const Card& card = cards[digit];
    const int read = readings_[digit];
    const bool written = read != NOT_WRITTEN;
    const bool right = read == digit;
    const bool askAgain = written && !right && ASK_AGAIN_WHEN_MISREAD;
    if (Text* reading = card.reading.Get()) {
        reading->GetNode().SetActive(written);
        reading->text = read >= 0 ? std::to_string(read) : "?";
        reading->color = askAgain ? againColor : rightColor;
    }
    if (Node* tick = card.tick.Get()) tick->SetActive(written && !askAgain);
    if (Button* again = card.again.Get())
        if (Node* shown = again->GetNode().Parent()) shown->SetActive(askAgain);
    if (Image* face = card.face.Get())
        face->color = !written ? quietColor : askAgain ? againColor : rightColor;
}

void TeachDialog::RemapReferences(const CloneMap& map) {
    Dialog::RemapReferences(map);
    for (Card& card : cards) {
        map.Remap(card.box);
        map.Remap(card.reading);
        map.Remap(card.tick);
        map.Remap(card.again);
        map.Remap(card.face);
    }
    map.Remap(doneButton);
}

void TeachDialog::Describe(nlohmann::json& state) const {
    Dialog::Describe(state);
    nlohmann::json readings = nlohmann::json::array();
    // An unwritten digit appears as null, which keeps it apart from -1 for a drawing read as no
    // digit.
    for (int digit = 0; digit < DIGITS; ++digit)
        readings.push_back(readings_[digit] == NOT_WRITTEN ? nlohmann::json()
                                                           : nlohmann::json(readings_[digit]));
    state["readings"] = readings;
    state["drawingsPerDigit"] = DRAWINGS_PER_DIGIT;
}

}  // namespace Orvane

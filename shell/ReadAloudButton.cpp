/*
 * Joins the label texts into one string and hands it to ReadAloud. The string is rebuilt at each
 * press, so it follows what the labels show then.
 */
#include "shell/ReadAloudButton.h"

#include "platform/scene/CloneMap.h"
#include "shell/ReadAloud.h"

#include <nlohmann/json.hpp>

namespace Orvane {
namespace {

// "Count" followed by "Go!" gives "Count. Go!": the space goes only between texts, and an empty
// text adds nothing.
void Append(std::string& words, const std::string& text) {
    if (text.empty()) return;
    if (!words.empty()) words += ' ';
    words += text;
    // A label without an end mark still ends its sentence, so the voice pauses.
    if (std::string(".!?").find(words.back()) == std::string::npos) words += '.';
}

}  // namespace

void ReadAloudButton::Awake() {
    if (button) button->onClick = [this] { Say(); };
}

// Labels hidden in the hierarchy are skipped, while extra is said regardless.
std::string ReadAloudButton::Words() const {
    std::string words;
    for (const Ref<Text>& text : texts)
        if (text && text->GetNode().ActiveInHierarchy()) Append(words, text->text);
    Append(words, extra);
    return words;
}

void ReadAloudButton::Say() const { ReadAloud::Say(Words()); }

void ReadAloudButton::RemapReferences(const CloneMap& map) {
    map.Remap(button);
    for (Ref<Text>& text : texts) map.Remap(text);
}

void ReadAloudButton::Describe(nlohmann::json& state) const { state["words"] = Words(); }

}  // namespace Orvane

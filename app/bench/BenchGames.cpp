/*
 * Builds four recogniser modes at the same spot on the canvas, each with a pad, two lines of text
 * and the game component on the pad. AddGame makes a hidden mode and appends it to the list; Add
 * then gives the game its templates and buttons, finding the new mode as the last entry. The
 * list's length also numbers the next mode, so the order of the calls decides names and notes.
 */
#include "app/bench/BenchGames.h"

#include "app/Theme.h"
#include "app/Widgets.h"
#include "app/lesson/BoxTemplates.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "recognition/bench/BenchPointer.h"
#include "recognition/bench/MathGame1.h"
#include "recognition/bench/MathGame2.h"
#include "recognition/bench/MathGame3.h"
#include "recognition/bench/MathGame4.h"

#include <functional>
#include <string>

namespace Orvane {
namespace {

// Indexed by the mode's number less one, so there must be an entry for each AddGame call, in the
// same order.
const char* const NOTES[] = {
    "One stroke, grid points against the saved digits 0-9",
    "One stroke, raw samples against every pattern",
    "One stroke, every pattern ranked with its time",
    "Several strokes, scored as the answer box does",
};

// The label doubles as the node's name, so it has to be unique within a mode. The button spans 384
// to 544 from the mode's left edge; with a margin of 32 it ends at 576 of the 585 units.
Node& Action(Node& parent, std::string label, float y, std::function<void()> onClick) {
    // Narrow enough to sit beside the pad on a phone's 585 units.
    return Widgets::SmallButton(parent, label, label, {BenchGames::PAD_SIZE + 24.0f, y}, 160.0f,
                                Theme::PRIMARY, Theme::ON_PRIMARY, std::move(onClick));
}

// The game's node: a titled pad with a BenchPointer and the game reading it, hidden.
template <class Game>
Game& AddGame(Node& canvas, Vector2 topLeft, std::vector<Node*>& games) {
    // Taken before the push at the end: with an empty list this is game 1, which reads NOTES[0].
    const int number = static_cast<int>(games.size()) + 1;
    Node& game = Widgets::Place(canvas.CreateChild("MathGame" + std::to_string(number)), Widgets::TOP_LEFT,
                                topLeft, {640.0f, 480.0f});
    Node& note = Widgets::Label(game, "Note", NOTES[number - 1], Theme::CAPTION_SIZE, Theme::INK_SOFT, false,
                                TextAlign::Left);
    // The note starts at -372 and is 34 high, so it ends at -406, exactly where the log line
    // begins.
    Widgets::Place(note, Widgets::TOP_LEFT, {0.0f, -BenchGames::PAD_SIZE - 12.0f}, {640.0f, 34.0f});
    Node& log = Widgets::Label(game, "Log", "The reports go to the log.", Theme::CAPTION_SIZE,
                               Theme::INK_SOFT, false, TextAlign::Left);
    Widgets::Place(log, Widgets::TOP_LEFT, {0.0f, -BenchGames::PAD_SIZE - 46.0f}, {640.0f, 34.0f});
    Node& pad = Widgets::Place(game.CreateChild("GamePad"), Widgets::TOP_LEFT, {0.0f, 0.0f},
                               {BenchGames::PAD_SIZE, BenchGames::PAD_SIZE});
    Image& surface = pad.AddComponent<Image>();
    surface.color = Theme::SURFACE;
    surface.cornerRadius = Theme::PANEL_RADIUS;
    Game& added = pad.AddComponent<Game>();
    added.pointer = pad.AddComponent<BenchPointer>();
    game.SetActive(false);
    games.push_back(&game);
    return added;
}

}  // namespace

std::vector<Node*> BenchGames::Add(Node& canvas, const BoxTemplates& templates, Vector2 topLeft) {
    std::vector<Node*> games;
    MathGame1& first = AddGame<MathGame1>(canvas, topLeft, games);
    first.markerTemplate = templates.DotTemplate();
    // The capture refers to the component itself, not to the local name, so it stays usable after
    // Add returns for as long as the node exists.
    Action(*games.back(), "Check", 0.0f, [&first] { first.CheckNumber(); });

    MathGame2& second = AddGame<MathGame2>(canvas, topLeft, games);
    Action(*games.back(), "Check", 0.0f, [&second] { second.CheckNumber(); });

    MathGame3& third = AddGame<MathGame3>(canvas, topLeft, games);
    third.lineTemplate = templates.LineTemplate();
    Action(*games.back(), "Clear", 0.0f, [&third] { third.Clear(); });

    AddGame<MathGame4>(canvas, topLeft, games).lineTemplate = templates.LineTemplate();
    return games;
}

}  // namespace Orvane

/*
 * Writes the game's tasks as a JSON array, built from a fixed table of chains whose steps ask for
 * growing totals and pay rubies. Text checks a chain against the limits before adding its entries,
 * and one bad chain makes the whole call return an error instead of text. Entries keep the order
 * of the table, and each starts locked, at step 0 and with its reward not received.
 */
#include "TaskList.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;

struct Step {
    int total;
    int rubies;
};

struct Chain {
    std::string type;  // a TaskType name
    std::string idPrefix;
    std::string icon;
    std::string one;   // description when the total is 1
    std::string many;  // description with "#" for the total
    std::vector<Step> steps;
};

std::vector<Chain> Chains() {
    return {
        {"CollectStar",
         "collect_star",
         "task_star",
         "Collect 1 star",
         "Collect # stars",
         {{10, 5}, {30, 10}, {75, 20}, {150, 30}, {300, 50}, {500, 100}}},
        {"CollectCrown",
         "collect_crown",
         "task_crown",
         "Win 1 crown",
         "Win # crowns",
         {{5, 5}, {15, 10}, {40, 20}, {80, 40}, {150, 80}}},
        {"NoMistake",
         "no_mistake",
         "task_perfect",
         "No mistakes in 1 lesson",
         "No mistakes in # lessons",
         {{1, 5}, {5, 10}, {15, 20}, {30, 40}, {60, 80}}},
        {"EarnScore",
         "earn_score",
         "task_score",
         "Earn 1 point",
         "Earn # points",
         {{1000, 5}, {5000, 10}, {15000, 20}, {40000, 40}, {100000, 80}}},
        {"BuyItem", "buy_item", "task_shop", "Buy 1 pet item", "Buy # pet items", {{1, 5}, {3, 10}, {6, 20}}},
    };
}

// `many` must contain a "#": without one, find returns npos and replace throws std::out_of_range.
// Only the first "#" is replaced, so a total of 30 turns "Collect # stars" into "Collect 30
// stars".
std::string Describe(const Chain& chain, int total) {
    if (total == 1) return chain.one;
    std::string text = chain.many;
    return text.replace(text.find('#'), 1, std::to_string(total));
}

Json Entry(const Chain& chain, std::size_t index) {
    const Step& step = chain.steps[index];
    // The id comes from the position in the chain, collect_star_1 for the first step, so inserting
    // a step renumbers those after it. The JSON library reads this list of string-first pairs as
    // an object, and ordered_json keeps the keys in the order written.
    return {{"id", chain.idPrefix + "_" + std::to_string(index + 1)},
            {"description", Describe(chain, step.total)},
            {"icon", chain.icon},
            {"isUnlocked", false},
            {"totalStep", step.total},
            {"currentStep", 0},
            {"type", chain.type},
            {"reward_type", "ruby"},
            {"reward_number", step.rubies},
            {"isRewardReceived", false}};
}

std::optional<Error> CheckChain(const Chain& chain, const TaskList::Limits& limits) {
    // Only stars and crowns are capped by the curriculum. Other chains get their own last total as
    // the ceiling, so the comparison below lets them pass.
    const int ceiling = chain.type == "CollectStar"    ? limits.stars
                        : chain.type == "CollectCrown" ? limits.crowns
                                                       : chain.steps.back().total;
    // Totals must grow strictly, while a reward may equal the one before but not fall below it.
    // Because totals grow, testing the last one against the ceiling covers the whole chain.
    for (std::size_t i = 1; i < chain.steps.size(); ++i)
        if (chain.steps[i].total <= chain.steps[i - 1].total ||
            chain.steps[i].rubies < chain.steps[i - 1].rubies)
            return Error{chain.type + ": totals and rewards must rise along the chain"};
    if (chain.steps.back().total > ceiling)
        return Error{chain.type + ": the last total " + std::to_string(chain.steps.back().total) +
                     " is more than the curriculum gives (" + std::to_string(ceiling) + ")"};
    return std::nullopt;
}

}  // namespace

Result<std::string> TaskList::Text(const Limits& limits) {
    auto entries = Json::array();
    for (const Chain& chain : Chains()) {
        if (auto fault = CheckChain(chain, limits)) return *fault;
        for (std::size_t i = 0; i < chain.steps.size(); ++i) entries.push_back(Entry(chain, i));
    }
    return entries.dump(2) + "\n";
}

}  // namespace Orvane

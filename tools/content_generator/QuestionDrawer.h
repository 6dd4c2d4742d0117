#pragma once

#include "LessonRule.h"

#include <optional>

namespace Orvane {

class RandomSource;

// Draws questions that satisfy a lesson's rule.
class QuestionDrawer {
public:
    // Gives up (nullopt) when the rule is too narrow to be met by chance.
    static std::optional<GameController::Question> Draw(const LessonRule& rule, RandomSource& random);
    static bool Satisfies(const LessonRule& rule, const GameController::Question& question);
};

}  // namespace Orvane

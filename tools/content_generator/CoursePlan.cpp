#include "CoursePlan.h"

namespace Orvane {
namespace {

using Operation = GameController::Operation;

constexpr Span ANY{0, 99};
constexpr Span NONE{0, 0};
constexpr Span ONE{1, 1};
constexpr Span TWO{2, 2};
constexpr Span THREE{3, 3};
constexpr Span FOUR{4, 4};

LessonRule Add(Span a, Span b, Span carries, int largestAnswer = 99999) {
    return {Operation::Add, a, b, carries, {0, largestAnswer}};
}

LessonRule Sub(Span a, Span b, Span borrows, bool throughZero = false) {
    LessonRule rule{Operation::Sub, a, b, borrows};
    rule.throughZero = throughZero;
    return rule;
}

LessonRule Mul(Span a, Span b, Span carries = ANY) { return {Operation::Mul, a, b, carries}; }

LessonRule Div(Span divisor, Span quotient, Leftover leftover, Span dividend = {1, 9999}, Span remainders = ANY) {
    LessonRule rule{Operation::Div, dividend, divisor, remainders};
    rule.quotient = quotient;
    rule.leftover = leftover;
    return rule;
}

CoursePlan::Topic Practice(std::string id, std::string name, std::string description) {
    return {std::move(id), std::move(name), std::move(description), {}};
}

CoursePlan::Topic Lessons(std::string name, std::string description, std::vector<LessonRule> lessons) {
    return {"", std::move(name), std::move(description), std::move(lessons)};
}

}  // namespace

CoursePlan::Class CoursePlan::Addition() {
    return {0, "Addition", {
        {0, "Within 100", {
            Lessons("Small sums", "Up to 20", {
                Add({1, 5}, {1, 4}, NONE), Add({1, 9}, {1, 9}, NONE), Add({2, 9}, {2, 9}, {0, 1}),
                Add({2, 9}, {2, 9}, ONE), Add({10, 15}, {1, 5}, NONE), Add({10, 19}, {1, 9}, {0, 1}, 20)}),
            Lessons("Tens and ones", "Add ones to tens", {
                Add({10, 89}, {1, 9}, NONE), Add({20, 89}, {1, 9}, NONE), Add({10, 89}, {1, 9}, {0, 1}),
                Add({10, 89}, {1, 9}, ONE), Add({10, 98}, {1, 9}, ONE)}),
            Lessons("Add tens", "Two-digit sums", {
                Add({10, 49}, {10, 49}, NONE), Add({10, 89}, {10, 89}, NONE), Add({20, 89}, {10, 79}, NONE),
                Add({10, 89}, {10, 89}, {0, 1}, 99), Add({10, 89}, {10, 89}, ONE, 99)}),
            Practice("+x", "Quick sums", "Random small sums")}},
        {1, "Within 1000", {
            Lessons("Add with carrying", "Up to 200", {
                Add({10, 89}, {10, 89}, ONE, 99), Add({10, 99}, {10, 99}, ONE), Add({10, 99}, {10, 99}, {1, 2}),
                Add({10, 99}, {10, 99}, TWO), Add({30, 99}, {30, 99}, TWO), Add({50, 99}, {50, 99}, TWO)}),
            Lessons("Three digits", "Up to 1000", {
                Add({100, 899}, {10, 99}, NONE), Add({100, 899}, {100, 899}, NONE),
                Add({100, 899}, {10, 99}, ONE, 999), Add({100, 899}, {100, 899}, ONE, 999),
                Add({100, 899}, {100, 899}, {1, 2}, 999), Add({100, 899}, {100, 899}, TWO, 999)}),
            Lessons("Carry twice", "Two carries", {
                Add({100, 899}, {10, 99}, {1, 2}, 999), Add({100, 899}, {10, 99}, TWO, 999),
                Add({100, 899}, {100, 899}, TWO, 999), Add({200, 799}, {100, 699}, TWO, 999),
                Add({300, 899}, {100, 599}, TWO, 999)}),
            Practice("+xx", "Quick sums", "Random 2-digit sums")}},
        {2, "Big numbers", {
            Lessons("Four digits", "Thousands", {
                Add({1000, 8999}, {100, 999}, NONE), Add({1000, 8999}, {100, 999}, ONE, 9999),
                Add({1000, 8999}, {1000, 8999}, {0, 1}, 9999), Add({1000, 8999}, {1000, 8999}, {1, 2}, 9999),
                Add({1000, 8999}, {1000, 8999}, TWO, 9999), Add({1000, 8999}, {1000, 8999}, {2, 3}, 9999)}),
            Lessons("Carry all the way", "Big sums", {
                Add({1000, 9999}, {100, 999}, TWO), Add({1000, 9999}, {1000, 9999}, {2, 3}),
                Add({1000, 9999}, {1000, 9999}, THREE), Add({2000, 9999}, {2000, 9999}, THREE),
                Add({1000, 9999}, {1000, 9999}, {3, 4}), Add({1000, 9999}, {1000, 9999}, FOUR),
                Add({5000, 9999}, {5000, 9999}, FOUR)}),
            Practice("+xxx", "Quick sums", "Random big sums")}}}};
}

CoursePlan::Class CoursePlan::Subtraction() {
    return {1, "Subtraction", {
        {0, "Within 100", {
            Lessons("Take away", "Up to 20", {
                Sub({2, 9}, {1, 8}, NONE), Sub({5, 9}, {1, 8}, NONE), Sub({10, 19}, {1, 9}, NONE),
                Sub({10, 19}, {1, 9}, {0, 1}), Sub({11, 18}, {2, 9}, ONE)}),
            Lessons("Tens and ones", "Take ones from tens", {
                Sub({20, 99}, {1, 9}, NONE), Sub({30, 99}, {1, 9}, NONE), Sub({20, 99}, {1, 9}, {0, 1}),
                Sub({20, 99}, {1, 9}, ONE), Sub({40, 99}, {2, 9}, ONE)}),
            Lessons("Take away tens", "Two-digit numbers", {
                Sub({20, 99}, {10, 89}, NONE), Sub({40, 99}, {10, 89}, NONE), Sub({30, 99}, {10, 89}, NONE),
                Sub({20, 99}, {10, 89}, {0, 1}), Sub({20, 99}, {10, 89}, ONE)}),
            Practice("-x", "Quick take away", "Random small ones")}},
        {1, "Within 1000", {
            Lessons("Borrowing", "Borrow a ten", {
                Sub({20, 99}, {10, 89}, ONE), Sub({50, 99}, {10, 89}, ONE), Sub({100, 999}, {10, 99}, {0, 1}),
                Sub({100, 999}, {10, 99}, ONE), Sub({200, 999}, {10, 99}, ONE)}),
            Lessons("Three digits", "Up to 1000", {
                Sub({200, 999}, {100, 899}, NONE), Sub({300, 999}, {100, 899}, NONE),
                Sub({200, 999}, {100, 899}, {0, 1}), Sub({200, 999}, {100, 899}, ONE),
                Sub({400, 999}, {100, 899}, ONE)}),
            Lessons("Borrow twice", "Two borrows", {
                Sub({100, 999}, {10, 99}, TWO), Sub({200, 999}, {100, 899}, {1, 2}),
                Sub({200, 999}, {100, 899}, TWO), Sub({300, 999}, {100, 899}, TWO),
                Sub({500, 999}, {100, 899}, TWO)}),
            Practice("-xx", "Quick take away", "Random 2-digit ones")}},
        {2, "Big numbers", {
            Lessons("Four digits", "Thousands", {
                Sub({1000, 9999}, {100, 999}, {0, 1}), Sub({1000, 9999}, {100, 999}, {1, 2}),
                Sub({2000, 9999}, {1000, 8999}, {1, 2}), Sub({2000, 9999}, {1000, 8999}, TWO),
                Sub({2000, 9999}, {1000, 8999}, {2, 3}), Sub({2000, 9999}, {1000, 8999}, THREE)}),
            Lessons("Across zeros", "Like 1003 - 478", {
                Sub({100, 999}, {10, 99}, ANY, true), Sub({100, 999}, {100, 899}, ANY, true),
                Sub({1000, 9999}, {100, 999}, ANY, true), Sub({1000, 9999}, {100, 999}, THREE, true),
                Sub({1000, 9999}, {1000, 8999}, {2, 3}, true), Sub({1000, 9999}, {1000, 8999}, THREE, true)}),
            Practice("-xxx", "Quick take away", "Random big ones")}}}};
}

CoursePlan::Class CoursePlan::Multiplication() {
    return {2, "Multiplication", {
        {0, "Times tables", {
            Lessons("Tables 2 to 5", "Times 2, 3, 4 and 5", {
                Mul({1, 10}, {2, 2}), Mul({1, 10}, {3, 3}), Mul({1, 10}, {4, 4}), Mul({1, 10}, {5, 5}),
                Mul({2, 9}, {2, 5}, ONE)}),
            Lessons("Tables 6 to 9", "Times 6, 7, 8 and 9", {
                Mul({1, 10}, {6, 6}), Mul({1, 10}, {7, 7}), Mul({1, 10}, {8, 8}), Mul({1, 10}, {9, 9}),
                Mul({2, 9}, {6, 9}, ONE)}),
            Lessons("Mixed tables", "All the facts", {
                Mul({1, 9}, {1, 9}), Mul({2, 9}, {2, 9}), Mul({2, 9}, {2, 9}, ONE), Mul({5, 9}, {5, 9}, ONE),
                Mul({6, 9}, {6, 9}, ONE)}),
            Practice("×x", "Quick tables", "Times 2 to 5")}},
        {1, "Times one digit", {
            Lessons("Two digits", "Like 23 × 4", {
                Mul({10, 99}, {2, 9}, NONE), Mul({10, 49}, {2, 4}, NONE), Mul({10, 99}, {2, 9}, {0, 1}),
                Mul({10, 99}, {2, 9}, ONE), Mul({10, 99}, {2, 9}, {1, 2}), Mul({10, 99}, {2, 9}, TWO)}),
            Lessons("Three digits", "Like 234 × 5", {
                Mul({100, 999}, {2, 9}, NONE), Mul({100, 999}, {2, 9}, ONE), Mul({100, 999}, {2, 9}, {1, 2}),
                Mul({100, 999}, {2, 9}, TWO), Mul({100, 999}, {2, 9}, {2, 3}), Mul({100, 999}, {2, 9}, THREE)}),
            Lessons("Four digits", "Like 1234 × 6", {
                Mul({1000, 9999}, {2, 9}, {0, 1}), Mul({1000, 9999}, {2, 9}, {1, 2}),
                Mul({1000, 9999}, {2, 9}, TWO), Mul({1000, 9999}, {2, 9}, {2, 3}),
                Mul({1000, 9999}, {2, 9}, THREE), Mul({1000, 9999}, {2, 9}, {3, 4})}),
            Practice("×xx", "Quick tables", "Times 6 to 9")}},
        {2, "Times two digits", {
            Lessons("Two by two", "Like 23 × 14", {
                Mul({10, 99}, {10, 19}, NONE), Mul({10, 99}, {10, 99}, {0, 1}), Mul({10, 99}, {10, 99}, {1, 2}),
                Mul({10, 99}, {10, 99}, {2, 3}), Mul({10, 99}, {10, 99}, {3, 4}), Mul({10, 99}, {10, 99}, {4, 6})}),
            Lessons("Three by two", "Like 234 × 56", {
                Mul({100, 999}, {10, 99}, {0, 2}), Mul({100, 999}, {10, 99}, {2, 3}),
                Mul({100, 999}, {10, 99}, {3, 4}), Mul({100, 999}, {10, 99}, {4, 5}),
                Mul({100, 999}, {10, 99}, {5, 7}), Mul({100, 999}, {10, 99}, {6, 9})}),
            Practice("×xxx", "Quick tables", "Two-digit numbers")}}}};
}

CoursePlan::Class CoursePlan::Division() {
    return {3, "Division", {
        {0, "Sharing facts", {
            Lessons("Divide by 2 to 5", "Share fairly", {
                Div(TWO, {1, 10}, Leftover::None), Div(THREE, {1, 10}, Leftover::None),
                Div(FOUR, {1, 10}, Leftover::None), Div({5, 5}, {1, 10}, Leftover::None),
                Div({2, 5}, {2, 9}, Leftover::None, {10, 99})}),
            Lessons("Divide by 6 to 9", "Bigger facts", {
                Div({6, 6}, {1, 10}, Leftover::None), Div({7, 7}, {1, 10}, Leftover::None),
                Div({8, 8}, {1, 10}, Leftover::None), Div({9, 9}, {1, 10}, Leftover::None),
                Div({6, 9}, {2, 9}, Leftover::None, {10, 99})}),
            Lessons("Left over", "Like 17 ÷ 5", {
                Div({2, 3}, {1, 4}, Leftover::Some), Div({2, 5}, {2, 9}, Leftover::Some),
                Div({2, 9}, {2, 9}, Leftover::Some), Div({4, 9}, {2, 9}, Leftover::Some, {10, 99}),
                Div({6, 9}, {3, 9}, Leftover::Some, {10, 99})}),
            Practice("÷x", "Quick sharing", "Divide by 2 to 5")}},
        {1, "Divide by one digit", {
            Lessons("Two digits", "Like 84 ÷ 4", {
                Div({2, 4}, {10, 49}, Leftover::None, {10, 99}, NONE),
                Div({2, 9}, {10, 49}, Leftover::None, {10, 99}, NONE),
                Div({2, 9}, {10, 49}, Leftover::None, {10, 99}, {0, 1}),
                Div({2, 9}, {10, 49}, Leftover::None, {10, 99}, ONE),
                Div({3, 9}, {10, 33}, Leftover::None, {10, 99}, ONE)}),
            Lessons("With remainders", "Some are left over", {
                Div({2, 9}, {10, 99}, Leftover::Some, {10, 99}), Div({2, 5}, {10, 49}, Leftover::Some, {10, 99}),
                Div({2, 9}, {10, 99}, Leftover::Some, {100, 999}),
                Div({2, 9}, {10, 99}, Leftover::Some, {100, 999}, {2, 3}),
                Div({6, 9}, {10, 99}, Leftover::Some, {100, 999}, {2, 3})}),
            Lessons("Big dividends", "Three and four digits", {
                Div({2, 9}, {10, 999}, Leftover::None, {100, 999}), Div({2, 9}, {10, 999}, Leftover::Any, {100, 999}),
                Div({2, 9}, {100, 4999}, Leftover::None, {1000, 9999}),
                Div({2, 9}, {100, 4999}, Leftover::Any, {1000, 9999}),
                Div({2, 9}, {100, 4999}, Leftover::Some, {1000, 9999}),
                Div({2, 9}, {100, 4999}, Leftover::Some, {1000, 9999}, {3, 4})}),
            Practice("÷xx", "Quick sharing", "Divide by 6 to 9")}},
        {2, "Divide by two digits", {
            Lessons("Small quotients", "Like 96 ÷ 12", {
                Div({10, 20}, {2, 9}, Leftover::None), Div({10, 49}, {2, 9}, Leftover::None),
                Div({10, 49}, {2, 9}, Leftover::Some), Div({10, 99}, {2, 9}, Leftover::Any, {100, 999}),
                Div({10, 99}, {2, 9}, Leftover::Some, {100, 999})}),
            Lessons("Bigger quotients", "Like 756 ÷ 21", {
                Div({10, 30}, {10, 49}, Leftover::None, {100, 999}, NONE), Div({10, 99}, {10, 99}, Leftover::None, {100, 999}),
                Div({10, 99}, {10, 99}, Leftover::Some, {100, 999}),
                Div({10, 99}, {10, 99}, Leftover::None, {1000, 9999}),
                Div({10, 99}, {10, 99}, Leftover::Any, {1000, 9999}),
                Div({10, 99}, {10, 99}, Leftover::Some, {1000, 9999})}),
            Practice("÷xxx", "Quick sharing", "Two-digit divisors")}}}};
}

std::vector<CoursePlan::Class> CoursePlan::Build() {
    std::vector<Class> classes{Addition(), Subtraction(), Multiplication(), Division()};
    // Ordinary topics are numbered in catalogue order, so the first addition topic is "1".
    int nextId = 1;
    for (auto& each : classes)
        for (auto& group : each.groups)
            for (auto& topic : group.topics)
                if (!topic.lessons.empty()) topic.id = std::to_string(nextId++);
    return classes;
}

}  // namespace Orvane

/*
 * Lays out the whole course as data: four classes of three groups, each group holding its topics.
 * Small helpers turn number ranges into lesson rules, Lessons and Practice wrap those into topics,
 * and Teaching and WithDigits add marks to a finished topic. Build joins the four classes and then
 * numbers the topics that have lessons. No questions are made here; a rule only bounds the
 * numbers, the answer and the carries, borrows or remainders that a question may have.
 */
#include "CoursePlan.h"

namespace Orvane {
namespace {

using Operation = GameController::Operation;

// Counts of carries, borrows or remainders, both ends included, so {1, 1} asks for exactly one. No
// sum in this plan comes near 99 of them, which makes ANY no limit at all.
constexpr Span ANY{0, 99};
constexpr Span NONE{0, 0};
constexpr Span ONE{1, 1};
// TWO and THREE do double duty: counts in most classes, but fixed divisors in the first division
// topic. Widening one to ease a carry lesson would change those division lessons too.
constexpr Span TWO{2, 2};
constexpr Span THREE{3, 3};
// Serves only as a fixed divisor.
constexpr Span FOUR{4, 4};

// A carry out of the leftmost column is not counted: 58 + 67 = 125 has one carry, from the ones,
// and the tens merely write the 1 in front. To keep the answer from growing a digit, pass
// largestAnswer. The default is no limit in practice, as the largest sum in the plan is 9999 +
// 9999 = 19998.
LessonRule Add(Span a, Span b, Span carries, int largestAnswer = 99999) {
    return {Operation::Add, a, b, carries, {0, largestAnswer}};
}

// For a four-digit first number. At least three carries means that ones, tens and hundreds all
// carry, as in 4567 + 789 = 5356, where the columns give 16, 15 and 13. The upper end of 99 leaves
// the count open.
LessonRule AllTheWay(Span a, Span b, int largestAnswer = 99999) {
    LessonRule rule = Add(a, b, {3, 99}, largestAnswer);
    rule.carryEveryColumn = true;
    return rule;
}

// Single-digit sums past ten: the carry only writes the answer's tens digit.
LessonRule PastTen(Span a, Span b) { return {Operation::Add, a, b, NONE, {11, 18}}; }

// The borrows take the place that carries have in Add. The top column has nothing to borrow from,
// so a four-digit number allows three at most: 1003 - 478 = 525 borrows in the ones, tens and
// hundreds. That is also a case for throughZero, since the ones find a 0 in the tens and must
// reach further left.
LessonRule Sub(Span a, Span b, Span borrows, bool throughZero = false) {
    LessonRule rule{Operation::Sub, a, b, borrows};
    rule.throughZero = throughZero;
    return rule;
}

// Unlike in Add, the top column's carry counts too: 67 × 8 = 536 has two, 56 in the ones and 48 +
// 5 = 53 in the tens. That is how a two-digit number by one digit can meet TWO, and a single table
// fact can meet ONE. The tables mostly leave the count open.
LessonRule Mul(Span a, Span b, Span carries = ANY) { return {Operation::Mul, a, b, carries}; }

// Takes the divisor and quotient first, because they define a division fact, and by default leaves
// the dividend to follow from them. Divisor 2 with quotients 1 to 10 and nothing left over gives
// dividends 2 to 20. An explicit dividend range narrows that further, for example to two-digit
// dividends.
LessonRule Div(Span divisor, Span quotient, Leftover leftover, Span dividend = {1, 9999},
               Span remainders = ANY) {
    // Here the order turns round: the rule's first number is the dividend and its second the
    // divisor, as the sum is written. The fourth place, carries elsewhere, holds the count of
    // remainders met while dividing. 84 ÷ 4 has none, but 96 ÷ 4 has one: 9 ÷ 4 leaves 1, which
    // makes 16 with the next digit.
    LessonRule rule{Operation::Div, dividend, divisor, remainders};
    rule.quotient = quotient;
    rule.leftover = leftover;
    return rule;
}

// A topic without lessons. That lack is what makes Build leave its id alone, so the id given here
// is final and must differ from every other one in the plan.
CoursePlan::Topic Practice(std::string id, std::string name, std::string description) {
    CoursePlan::Topic topic;
    topic.id = std::move(id);
    topic.name = std::move(name);
    topic.description = std::move(description);
    return topic;
}

// The id stays open until Build numbers the topic. The list must not be empty, or Build would take
// the topic for a practice one and skip it. The lessons keep the order given, which in the plan
// runs from easier to harder.
CoursePlan::Topic Lessons(std::string name, std::string description, std::vector<LessonRule> lessons) {
    CoursePlan::Topic topic = Practice("", std::move(name), std::move(description));
    topic.lessons = std::move(lessons);
    return topic;
}

// Takes the topic by value and returns it changed, so it can wrap Lessons directly or go around
// WithDigits. Each wrapper sets its own fields and leaves the rest as they were.
CoursePlan::Topic Teaching(Skill skill, CoursePlan::Topic topic) {
    topic.teaches = skill;
    return topic;
}

// Digit counts, not values: {3, 3} and {2, 3} mean a three-digit first number and a second of two
// or three digits. They repeat what the number ranges of the wrapped lessons already say, so a
// change to those ranges may need a change here. For division the first is the dividend and the
// second the divisor.
CoursePlan::Topic WithDigits(Span a, Span b, CoursePlan::Topic topic) {
    topic.aDigits = a;
    topic.bDigits = b;
    return topic;
}

}  // namespace

// Limits of 99, 999 and 9999 keep an answer as long as its longest number. Where the limit is
// missing the answer may gain a digit: the last step of "Add tens" always does, since 50 + 50 is
// already 100, and still counts as carry-free. "Carry all the way" raises the smallest numbers
// step by step, and from 5000 + 5000 on the answer has five digits every time.
CoursePlan::Class CoursePlan::Addition() {
    return {
        0,
        "Addition",
        {{0,
          "Within 100",
          {Lessons("Small sums", "Up to 20",
                   {Add({1, 5}, {1, 4}, NONE), Add({1, 9}, {1, 9}, NONE, 9), Add({10, 15}, {1, 4}, NONE),
                    Add({10, 19}, {1, 9}, NONE, 19), PastTen({2, 9}, {2, 9}), PastTen({5, 9}, {5, 9})}),
           Lessons("Tens and ones", "Add ones to tens",
                   {Add({10, 49}, {1, 5}, NONE), Add({10, 69}, {1, 6}, NONE), Add({20, 89}, {2, 9}, NONE),
                    Add({50, 89}, {3, 9}, NONE), Add({60, 98}, {4, 9}, NONE)}),
           Lessons("Add tens", "Two-digit sums",
                   {Add({10, 49}, {10, 49}, NONE), Add({10, 89}, {10, 89}, NONE, 99),
                    Add({20, 89}, {10, 79}, NONE, 99), Add({30, 89}, {30, 89}, NONE),
                    Add({50, 89}, {50, 89}, NONE)}),
           Practice("+x", "Quick sums", "Random small sums")}},
         {1,
          "Within 1000",
          {Teaching(Skill::Carry,
                    Lessons("Add with carrying", "One carry",
                            {Add({10, 89}, {1, 9}, ONE, 99), Add({10, 89}, {10, 89}, ONE, 99),
                             Add({10, 99}, {10, 99}, ONE), Add({100, 899}, {10, 99}, ONE, 999),
                             Add({100, 899}, {100, 899}, ONE, 999), Add({300, 899}, {100, 599}, ONE, 999)})),
           WithDigits(
               {3, 3}, {2, 3},
               Lessons("Three digits", "Up to 1000",
                       {Add({100, 899}, {10, 99}, NONE), Add({100, 899}, {100, 899}, NONE, 999),
                        Add({100, 899}, {10, 99}, ONE, 999), Add({100, 899}, {100, 899}, ONE, 999),
                        Add({200, 899}, {100, 799}, ONE, 999), Add({300, 899}, {100, 599}, ONE, 999)})),
           Teaching(Skill::CarryTwice,
                    Lessons("Carry twice", "Two carries",
                            {Add({100, 899}, {10, 99}, TWO, 999), Add({100, 899}, {100, 899}, TWO, 999),
                             Add({200, 799}, {100, 599}, TWO, 999), Add({300, 799}, {150, 599}, TWO, 999),
                             Add({400, 799}, {150, 499}, TWO, 999)})),
           Practice("+xxx", "Quick sums", "Random 3-digit sums")}},
         {2,
          "Big numbers",
          {WithDigits(
               {4, 4}, {3, 4},
               Lessons(
                   "Four digits", "Thousands",
                   {Add({1000, 8999}, {100, 999}, NONE), Add({1000, 8999}, {100, 999}, ONE, 9999),
                    Add({1000, 8999}, {1000, 8999}, ONE, 9999), Add({1000, 8999}, {1000, 8999}, {1, 2}, 9999),
                    Add({1000, 8999}, {1000, 8999}, TWO, 9999), Add({2000, 8999}, {1000, 6999}, TWO, 9999)})),
           Teaching(Skill::CarryAllTheWay,
                    Lessons("Carry all the way", "A carry in every column",
                            {AllTheWay({1000, 9999}, {100, 999}), AllTheWay({1000, 8999}, {1000, 8999}, 9999),
                             AllTheWay({1000, 9999}, {1000, 9999}), AllTheWay({2000, 9999}, {2000, 9999}),
                             AllTheWay({4000, 9999}, {4000, 9999}), AllTheWay({5000, 9999}, {5000, 9999}),
                             AllTheWay({6000, 9999}, {6000, 9999})})),
           Practice("+xxxx", "Quick sums", "Random big sums")}}}};
}

// Steps get harder through the borrow count as much as through the size of the numbers. 423 - 145
// = 278 fits "Borrow twice": the ones borrow for 13 - 5 and the tens for 11 - 4. "Across zeros"
// first takes any count as long as a zero is crossed, and ends with three borrows, the most that
// four digits allow.
CoursePlan::Class CoursePlan::Subtraction() {
    return {
        1,
        "Subtraction",
        {{0,
          "Within 100",
          {Lessons("Take away", "Up to 20",
                   {Sub({2, 9}, {1, 8}, NONE), Sub({5, 9}, {1, 8}, NONE), Sub({10, 19}, {1, 9}, NONE),
                    Sub({13, 19}, {2, 9}, NONE), Sub({15, 19}, {3, 9}, NONE)}),
           Lessons("Tens and ones", "Take ones from tens",
                   {Sub({20, 59}, {1, 5}, NONE), Sub({20, 79}, {1, 7}, NONE), Sub({30, 89}, {2, 8}, NONE),
                    Sub({50, 99}, {3, 9}, NONE), Sub({70, 99}, {5, 9}, NONE)}),
           Lessons(
               "Take away tens", "Two-digit numbers",
               {Sub({20, 69}, {10, 39}, NONE), Sub({30, 79}, {10, 59}, NONE), Sub({40, 89}, {20, 69}, NONE),
                Sub({50, 99}, {30, 79}, NONE), Sub({80, 99}, {60, 89}, NONE)}),
           Practice("-x", "Quick take away", "Random small ones")}},
         {1,
          "Within 1000",
          {Teaching(Skill::Borrow, Lessons("Borrowing", "Borrow a ten",
                                           {Sub({20, 99}, {1, 9}, ONE), Sub({20, 99}, {10, 89}, ONE),
                                            Sub({50, 99}, {10, 89}, ONE), Sub({100, 999}, {10, 99}, ONE),
                                            Sub({200, 999}, {10, 99}, ONE)})),
           WithDigits({3, 3}, {3, 3},
                      Lessons("Three digits", "Up to 1000",
                              {Sub({200, 699}, {100, 499}, NONE), Sub({300, 999}, {100, 899}, NONE),
                               Sub({300, 999}, {100, 899}, {0, 1}), Sub({300, 999}, {100, 899}, ONE),
                               Sub({500, 999}, {200, 899}, ONE)})),
           Teaching(Skill::BorrowTwice,
                    Lessons("Borrow twice", "Two borrows",
                            {Sub({100, 599}, {10, 99}, TWO), Sub({300, 999}, {10, 99}, TWO),
                             Sub({200, 699}, {100, 599}, TWO), Sub({400, 999}, {100, 799}, TWO),
                             Sub({600, 999}, {200, 899}, TWO)})),
           Practice("-xx", "Quick take away", "Random 2-digit ones")}},
         {2,
          "Big numbers",
          {WithDigits(
               {4, 4}, {3, 4},
               Lessons("Four digits", "Thousands",
                       {Sub({1000, 9999}, {100, 999}, {0, 1}), Sub({1000, 9999}, {100, 999}, {1, 2}),
                        Sub({2000, 9999}, {1000, 8999}, {1, 2}), Sub({2000, 9999}, {1000, 8999}, TWO),
                        Sub({2000, 9999}, {1000, 8999}, {2, 3}), Sub({2000, 9999}, {1000, 8999}, THREE)})),
           Teaching(
               Skill::BorrowThroughZero,
               Lessons("Across zeros", "Like 1003 - 478",
                       {Sub({100, 999}, {10, 99}, ANY, true), Sub({100, 999}, {100, 899}, ANY, true),
                        Sub({1000, 9999}, {100, 999}, ANY, true), Sub({1000, 9999}, {100, 999}, THREE, true),
                        Sub({1000, 9999}, {1000, 8999}, {2, 3}, true),
                        Sub({1000, 9999}, {1000, 8999}, THREE, true)})),
           Practice("-xxxx", "Quick take away", "Random big ones")}}}};
}

// The table topics fix one factor per step, then mix them in a last step that asks for a carry and
// so drops products below ten, such as 2 × 3. The long topics keep the same ranges from step to
// step and raise mainly the carry count: 23 × 4 = 92 has one carry, from the 12 in the ones.
CoursePlan::Class CoursePlan::Multiplication() {
    return {
        2,
        "Multiplication",
        {{0,
          "Times tables",
          {Lessons("Tables 2 to 5", "Times 2, 3, 4 and 5",
                   {Mul({1, 10}, {2, 2}), Mul({1, 10}, {3, 3}), Mul({1, 10}, {4, 4}), Mul({1, 10}, {5, 5}),
                    Mul({2, 9}, {2, 5}, ONE)}),
           Practice("×x", "Quick tables", "Times 2 to 5")}},
         {1,
          "More tables",
          {Lessons("Tables 6 to 9", "Times 6, 7, 8 and 9",
                   {Mul({1, 10}, {6, 6}), Mul({1, 10}, {7, 7}), Mul({1, 10}, {8, 8}), Mul({1, 10}, {9, 9}),
                    Mul({2, 9}, {6, 9}, ONE)}),
           Lessons("Mixed tables", "All the facts",
                   {Mul({1, 9}, {1, 9}), Mul({2, 9}, {2, 9}), Mul({2, 9}, {2, 9}, ONE),
                    Mul({5, 9}, {5, 9}, ONE), Mul({6, 9}, {6, 9}, ONE)}),
           Practice("×xx", "Quick tables", "Times 6 to 9")}},
         {2,
          "Long multiplication",
          {WithDigits({2, 2}, {1, 1},
                      Lessons("Two digits by one", "Like 23 × 4",
                              {Mul({10, 99}, {2, 9}, NONE), Mul({10, 49}, {2, 4}, NONE),
                               Mul({10, 99}, {2, 9}, {0, 1}), Mul({10, 99}, {2, 9}, ONE),
                               Mul({10, 99}, {2, 9}, {1, 2}), Mul({10, 99}, {2, 9}, TWO)})),
           WithDigits({3, 3}, {1, 1},
                      Lessons("Three digits by one", "Like 234 × 5",
                              {Mul({100, 999}, {2, 9}, NONE), Mul({100, 999}, {2, 9}, ONE),
                               Mul({100, 999}, {2, 9}, {1, 2}), Mul({100, 999}, {2, 9}, TWO),
                               Mul({100, 999}, {2, 9}, {2, 3}), Mul({100, 999}, {2, 9}, THREE)})),
           WithDigits({4, 4}, {1, 1},
                      Lessons("Four digits by one", "Like 1234 × 6",
                              {Mul({1000, 9999}, {2, 9}, {0, 1}), Mul({1000, 9999}, {2, 9}, {1, 2}),
                               Mul({1000, 9999}, {2, 9}, TWO), Mul({1000, 9999}, {2, 9}, {2, 3}),
                               Mul({1000, 9999}, {2, 9}, THREE), Mul({1000, 9999}, {2, 9}, {3, 4})})),
           Teaching(Skill::TwoDigitMultiplier,
                    WithDigits({2, 2}, {2, 2},
                               Lessons("Two by two", "Like 23 × 14",
                                       {Mul({10, 99}, {10, 19}, NONE), Mul({10, 99}, {10, 99}, {0, 1}),
                                        Mul({10, 99}, {10, 99}, {1, 2}), Mul({10, 99}, {10, 99}, {2, 3}),
                                        Mul({10, 99}, {10, 99}, {3, 4}), Mul({10, 99}, {10, 99}, {4, 6})}))),
           WithDigits({3, 3}, {2, 2},
                      Lessons("Three by two", "Like 234 × 56",
                              {Mul({100, 999}, {10, 99}, {0, 2}), Mul({100, 999}, {10, 99}, {2, 3}),
                               Mul({100, 999}, {10, 99}, {3, 4}), Mul({100, 999}, {10, 99}, {4, 5}),
                               Mul({100, 999}, {10, 99}, {5, 7}), Mul({100, 999}, {10, 99}, {6, 9})})),
           Practice("×xxx", "Quick products", "Two-digit numbers")}}}};
}

// The quotient range sets how many digits the child writes: {2, 9} gives one, as in 96 ÷ 12 = 8,
// and {10, 99} two, as in 756 ÷ 21 = 36. Several upper ends are the largest quotient that the
// dividend allows: 99 ÷ 2 gives 49, 99 ÷ 3 gives 33 and 9999 ÷ 2 gives 4999. Raising the dividend
// range alone would therefore leave out the larger quotients.
CoursePlan::Class CoursePlan::Division() {
    return {3,
            "Division",
            {{0,
              "Sharing facts",
              {Lessons("Divide by 2 to 5", "Share fairly",
                       {Div(TWO, {1, 10}, Leftover::None), Div(THREE, {1, 10}, Leftover::None),
                        Div(FOUR, {1, 10}, Leftover::None), Div({5, 5}, {1, 10}, Leftover::None),
                        Div({2, 5}, {2, 9}, Leftover::None, {10, 99})}),
               Practice("÷x", "Quick sharing", "Divide by 2 to 5")}},
             {1,
              "More sharing",
              {Lessons("Divide by 6 to 9", "Bigger facts",
                       {Div({6, 6}, {1, 10}, Leftover::None), Div({7, 7}, {1, 10}, Leftover::None),
                        Div({8, 8}, {1, 10}, Leftover::None), Div({9, 9}, {1, 10}, Leftover::None),
                        Div({6, 9}, {2, 9}, Leftover::None, {10, 99})}),
               Teaching(Skill::Remainder,
                        Lessons("Left over", "Like 17 ÷ 5",
                                {Div({2, 3}, {1, 4}, Leftover::Some), Div({2, 5}, {2, 9}, Leftover::Some),
                                 Div({2, 9}, {2, 9}, Leftover::Some),
                                 Div({4, 9}, {2, 9}, Leftover::Some, {10, 99}),
                                 Div({6, 9}, {3, 9}, Leftover::Some, {10, 99})})),
               Practice("÷xx", "Quick sharing", "Divide by 6 to 9")}},
             {2,
              "Long division",
              {WithDigits({2, 2}, {1, 1},
                          Lessons("Two digits by one", "Like 84 ÷ 4",
                                  {Div({2, 4}, {10, 49}, Leftover::None, {10, 99}, NONE),
                                   Div({2, 9}, {10, 49}, Leftover::None, {10, 99}, NONE),
                                   Div({2, 9}, {10, 49}, Leftover::None, {10, 99}, {0, 1}),
                                   Div({2, 9}, {10, 49}, Leftover::None, {10, 99}, ONE),
                                   Div({3, 9}, {10, 33}, Leftover::None, {10, 99}, ONE)})),
               WithDigits({2, 3}, {1, 1},
                          Lessons("With remainders", "Some are left over",
                                  {Div({2, 9}, {10, 99}, Leftover::Some, {10, 99}),
                                   Div({2, 5}, {10, 49}, Leftover::Some, {10, 99}),
                                   Div({2, 9}, {10, 99}, Leftover::Some, {100, 999}),
                                   Div({2, 9}, {10, 99}, Leftover::Some, {100, 999}, {2, 3}),
                                   Div({6, 9}, {10, 99}, Leftover::Some, {100, 999}, {2, 3})})),
               WithDigits({3, 4}, {1, 1},
                          Lessons("Big dividends", "Three and four digits",
                                  {Div({2, 9}, {10, 999}, Leftover::None, {100, 999}),
                                   Div({2, 9}, {10, 999}, Leftover::Any, {100, 999}),
                                   Div({2, 9}, {100, 4999}, Leftover::None, {1000, 9999}),
                                   Div({2, 9}, {100, 4999}, Leftover::Some, {1000, 9999}),
                                   Div({2, 9}, {100, 4999}, Leftover::Some, {1000, 9999}, {2, 4}),
                                   Div({2, 9}, {100, 4999}, Leftover::Some, {1000, 9999}, {3, 4})})),
               Teaching(Skill::TwoDigitDivisor,
                        WithDigits({2, 3}, {2, 2},
                                   Lessons("By two digits", "Like 96 ÷ 12",
                                           {Div({10, 20}, {2, 9}, Leftover::None),
                                            Div({10, 49}, {2, 9}, Leftover::None),
                                            Div({10, 49}, {2, 9}, Leftover::Some),
                                            Div({10, 99}, {2, 9}, Leftover::Any, {100, 999}),
                                            Div({10, 99}, {2, 9}, Leftover::Some, {100, 999})}))),
               WithDigits({3, 4}, {2, 2},
                          Lessons("Bigger quotients", "Like 756 ÷ 21",
                                  {Div({10, 30}, {10, 49}, Leftover::None, {100, 999}, NONE),
                                   Div({10, 99}, {10, 99}, Leftover::None, {100, 999}),
                                   Div({10, 99}, {10, 99}, Leftover::Some, {100, 999}),
                                   Div({10, 99}, {10, 99}, Leftover::None, {1000, 9999}),
                                   Div({10, 99}, {10, 99}, Leftover::Any, {1000, 9999}),
                                   Div({10, 99}, {10, 99}, Leftover::Some, {1000, 9999})})),
               Practice("÷xxx", "Quick sharing", "Two-digit divisors")}}}};
}

std::vector<CoursePlan::Class> CoursePlan::Build() {
    // The order matches the type numbers 0 to 3 that the classes carry, and it also decides the
    // topic ids below.
    std::vector<Class> classes{Addition(), Subtraction(), Multiplication(), Division()};
    // Ordinary topics are numbered in catalogue order, so the first addition topic is "1".
    int nextId = 1;
    // By reference at each level, so that the ids land in the returned plan. Practice topics use
    // up no number: the eight addition topics with lessons get 1 to 8, and subtraction goes on
    // with 9. Adding, removing or moving a topic with lessons therefore shifts the ids of those
    // after it, while a practice topic can move freely.
    for (auto& each : classes)
        for (auto& group : each.groups)
            for (auto& topic : group.topics)
                if (!topic.lessons.empty()) topic.id = std::to_string(nextId++);
    return classes;
}

}  // namespace Orvane

/*
 * Turns a plural expression into a flat array of nodes and evaluates it for a count. The parser's
 * methods form a chain in which each level asks the next tighter one for its operands; they hand
 * back indexes into the array, or -1 on failure. Operands are stored before the node that uses
 * them, so indexes point backwards and the root comes last. Parse keeps the nodes only if the text
 * was read up to its end or a semicolon, and evaluation then walks them recursively from the root.
 */
#include "platform/core/PluralRule.h"

#include <cctype>
#include <string>

namespace Orvane {

// Recursive descent over the C precedence levels the rules use. Depth is
// bounded so a hostile catalogue cannot exhaust the stack.
class PluralParser {
public:
    PluralParser(std::string_view text, std::vector<PluralRule::Node>& nodes) : text_(text), nodes_(nodes) {}

    // Parses a conditional or anything that binds tighter. Both branches recurse here, so in "n==1
    // ? 0 : n==2 ? 1 : 2" the second conditional becomes the third operand of the first.
    int Expression() {
        if (++depth_ > MAX_DEPTH) return Fail();
        const int condition = Or();
        int result = condition;
        if (condition >= 0 && Take('?')) {
            const int yes = Expression();
            const int no = Take(':') ? Expression() : Fail();
            result =
                yes < 0 || no < 0 ? Fail() : Add({PluralRule::Node::Kind::Choice, 0, 0, condition, yes, no});
        }
        --depth_;
        return result;
    }

    // Anything but a semicolon left over makes Parse drop the rule; what follows the semicolon is
    // not looked at.
    bool AtEnd() {
        SkipSpace();
        return pos_ == text_.size() || text_[pos_] == ';';
    }

private:
    static constexpr int MAX_DEPTH = 64;
    // Also bounds the evaluation's recursion: no rule in use needs a tenth of it.
    static constexpr std::size_t MAX_NODES = 256;

    // The flag is not cleared again, so Add stores nothing more, and the -1 is passed up through
    // every level.
    int Fail() {
        failed_ = true;
        return -1;
    }
    int Add(PluralRule::Node node) {
        if (failed_ || nodes_.size() >= MAX_NODES) return Fail();
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }
    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    // Moves past the token only on a match, so callers can try one operator after another at the
    // same place. Leading space is skipped either way.
    bool Take(std::string_view token) {
        SkipSpace();
        if (text_.substr(pos_, token.size()) != token) return false;
        pos_ += token.size();
        return true;
    }
    bool Take(char c) { return Take(std::string_view(&c, 1)); }

    int Binary(char op, int a, int b) {
        return a < 0 || b < 0 ? Fail() : Add({PluralRule::Node::Kind::Binary, op, 0, a, b, -1});
    }
    int Or() {
        int left = And();
        while (left >= 0 && Take("||")) left = Binary('|', left, And());
        return left;
    }
    int And() {
        int left = Equality();
        while (left >= 0 && Take("&&")) left = Binary('&', left, Equality());
        return left;
    }
    int Equality() {
        int left = Relation();
        while (left >= 0) {
            if (Take("=="))
                left = Binary('=', left, Relation());
            else if (Take("!="))
                left = Binary('!', left, Relation());
            else
                break;
        }
        return left;
    }
    int Relation() {
        int left = Sum();
        while (left >= 0) {
            // The two-character operators come first: "<" would also match the start of "<=" and
            // leave "=" where an operand is expected.
            if (Take("<="))
                left = Binary('l', left, Sum());
            else if (Take(">="))
                left = Binary('g', left, Sum());
            else if (Take('<'))
                left = Binary('<', left, Sum());
            else if (Take('>'))
                left = Binary('>', left, Sum());
            else
                break;
        }
        return left;
    }
    // The loop groups to the left, as each new node becomes the left operand of the next: "n-2-1"
    // is (n-2)-1.
    int Sum() {
        int left = Product();
        while (left >= 0) {
            if (Take('+'))
                left = Binary('+', left, Product());
            else if (Take('-'))
                left = Binary('-', left, Product());
            else
                break;
        }
        return left;
    }
    int Product() {
        int left = Unary();
        while (left >= 0) {
            if (Take('*'))
                left = Binary('*', left, Unary());
            else if (Take('/'))
                left = Binary('/', left, Unary());
            else if (Take('%'))
                left = Binary('%', left, Unary());
            else
                break;
        }
        return left;
    }
    int Unary() {
        if (Take("!=")) return Fail();  // never a prefix
        if (Take('!')) {
            // A run of "!" recurses without passing through Expression, so it has to count its own
            // depth.
            if (++depth_ > MAX_DEPTH) return Fail();
            const int operand = Unary();
            --depth_;
            return operand < 0 ? Fail() : Add({PluralRule::Node::Kind::Not, 0, 0, operand, -1, -1});
        }
        return Primary();
    }
    int Primary() {
        if (Take('n')) return Add({PluralRule::Node::Kind::N, 0, 0, -1, -1, -1});
        if (Take('(')) {
            const int inner = Expression();
            // Parentheses add no node of their own; the index of the inner expression stands for
            // the group.
            return inner >= 0 && Take(')') ? inner : Fail();
        }
        SkipSpace();
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            unsigned long value = 0;
            while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                // Tested before the multiplication, so the largest literal accepted is 1000000009,
                // which fits even a 32-bit unsigned long.
                if (value > 100000000UL) return Fail();
                value = value * 10 + static_cast<unsigned long>(text_[pos_++] - '0');
            }
            return Add({PluralRule::Node::Kind::Number, 0, value, -1, -1, -1});
        }
        return Fail();
    }

    std::string_view text_;
    std::vector<PluralRule::Node>& nodes_;
    std::size_t pos_ = 0;
    // Counts open Expression calls and "!" prefixes together. A failing path may leave it raised,
    // as the parse is lost by then.
    int depth_ = 0;
    bool failed_ = false;
};

PluralRule PluralRule::Parse(std::string_view text) {
    // "nplurals=" does not match, because an "s" stands before its equals sign; 7 is the length of
    // "plural=".
    if (const auto at = text.find("plural="); at != std::string_view::npos) text = text.substr(at + 7);
    PluralRule rule;
    PluralParser parser(text, rule.nodes_);
    rule.root_ = parser.Expression();
    // Valid looks only at whether there are nodes, so those of a half-parsed text must be dropped
    // here.
    if (rule.root_ < 0 || !parser.AtEnd()) rule = PluralRule();
    return rule;
}

unsigned long PluralRule::Index(unsigned long n) const {
    return Valid() ? Evaluate(root_, n) : (n != 1 ? 1 : 0);
}

// For "n%10==1 && n%100!=11", n = 21 gives 1 && 1 = 1, while n = 11 gives 1 && 0 = 0. The index
// must be that of a stored node.
unsigned long PluralRule::Evaluate(int index, unsigned long n) const {
    const Node& node = nodes_[static_cast<std::size_t>(index)];
    switch (node.kind) {
        case Node::Kind::N: return n;
        case Node::Kind::Number: return node.value;
        case Node::Kind::Not: return Evaluate(node.a, n) == 0;
        case Node::Kind::Choice: return Evaluate(node.a, n) ? Evaluate(node.b, n) : Evaluate(node.c, n);
        case Node::Kind::Binary: break;
    }
    const unsigned long a = Evaluate(node.a, n);
    // The right operand is evaluated only when the left one does not settle the result, which is 0
    // or 1.
    if (node.op == '&') return a && Evaluate(node.b, n);
    if (node.op == '|') return a || Evaluate(node.b, n);
    const unsigned long b = Evaluate(node.b, n);
    switch (node.op) {
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        // A zero divisor, as in "5 / n" at n = 0, gives 0, since dividing by it would be undefined
        // behaviour.
        case '/': return b ? a / b : 0;
        case '%': return b ? a % b : 0;
        case '<': return a < b;
        case '>': return a > b;
        case 'l': return a <= b;
        case 'g': return a >= b;
        case '=': return a == b;
        default: return a != b;
    }
}

}  // namespace Orvane

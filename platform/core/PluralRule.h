#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Orvane {

// The "plural=" expression of a catalogue's Plural-Forms header: a C
// expression over n (?:, ||, &&, comparisons, + - * / %, !, parentheses) that
// gives the index of the plural form to use. A text that does not parse
// leaves the rule empty, and an empty rule is English's (n != 1).
class PluralRule {
public:
    PluralRule() = default;
    // Parses the expression alone ("n>1") or a whole header value
    // ("nplurals=2; plural=(n > 1);").
    static PluralRule Parse(std::string_view text);

    bool Valid() const { return !nodes_.empty(); }
    unsigned long Index(unsigned long n) const;

    struct Node {
        enum class Kind { N, Number, Not, Binary, Choice } kind = Kind::N;
        char op = 0;  // for Binary: + - * / % < > l(<=) g(>=) = (==) ! (!=) & (&&) | (||)
        unsigned long value = 0;
        int a = -1, b = -1, c = -1;  // operand indexes into nodes_
    };

private:
    unsigned long Evaluate(int node, unsigned long n) const;
    std::vector<Node> nodes_;
    int root_ = -1;
    friend class PluralParser;
};

}  // namespace Orvane

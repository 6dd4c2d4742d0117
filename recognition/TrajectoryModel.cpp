/*
 * Reads, writes and runs a small two-layer network. Parse checks the checksum before it interprets
 * anything else, then the header and sizes, and then fills the four lists in the order Text writes
 * them. The two must change together: header, list order and the range the checksum covers.
 * Classify only reads the weights.
 */
#include "recognition/TrajectoryModel.h"

#include "platform/core/NumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace Orvane {
namespace {

// Bounds what the constructor allocates for a size read from a text: at most 1024 x 160
// first-layer weights.
constexpr int MAX_HIDDEN = 1024;

// The unsigned char keeps bytes above 127 from being sign-extended into the upper bits, and the
// product wraps modulo 2^64 by design.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string Hex(std::uint64_t value) {
    // Sixteen digits and the terminator. The zero padding fixes the width, as Parse compares
    // checksums as text: 255 becomes "00000000000000ff".
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

// Reads whitespace-separated tokens from a text.
class Tokens {
public:
    explicit Tokens(std::string_view text) : text_(text) {}

    // An empty view means that the text has run out; Count and the word comparisons in Parse fail
    // on it. The view points into the text, which must outlive it.
    std::string_view Next() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
        const size_t start = at_;
        while (at_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
        return text_.substr(start, at_ - start);
    }

    bool Number(float& value) {
        const std::optional<float> parsed = NumberText::ParseFloat(Next());
        if (!parsed || !std::isfinite(*parsed)) return false;
        value = *parsed;
        return true;
    }

    bool Count(int& value) {
        const std::string_view token = Next();
        const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        // The whole token has to be used up: "12x" yields 12 but stops at the x and is refused.
        return error == std::errc{} && end == token.data() + token.size();
    }

    bool AtEnd() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
        return at_ == text_.size();
    }

private:
    std::string_view text_;
    size_t at_ = 0;
};

bool ReadAll(Tokens& tokens, std::vector<float>& values) {
    for (float& value : values)
        if (!tokens.Number(value)) return false;
    return true;
}

void WriteAll(std::string& text, const std::vector<float>& values, int perLine) {
    char buffer[32];
    for (size_t i = 0; i < values.size(); ++i) {
        std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(values[i]));
        text += buffer;
        // Breaks the line after perLine values and after the last one, so 7 values at 3 per line
        // give rows of 3, 3 and 1.
        text += (i + 1) % static_cast<size_t>(perLine) == 0 || i + 1 == values.size() ? '\n' : ' ';
    }
}

}  // namespace

TrajectoryModel::TrajectoryModel(int hidden)
    : firstWeights(static_cast<size_t>(hidden) * TrajectoryFeatures::SIZE),
      firstBiases(static_cast<size_t>(hidden)),
      secondWeights(static_cast<size_t>(DIGITS) * hidden),
      secondBiases(DIGITS),
      hidden_(hidden) {}

Result<TrajectoryModel> TrajectoryModel::Parse(std::string_view text) {
    // The hash covers everything before the last "checksum ", whose 9 characters are skipped
    // below.
    const size_t last = text.rfind("checksum ");
    if (last == std::string_view::npos) return Error{"no checksum line: the file is cut short"};
    Tokens tail(text.substr(last + 9));
    if (tail.Next() != Hex(Fnv1a(text.substr(0, last))) || !tail.AtEnd())
        return Error{"checksum does not match: the file is damaged"};
    Tokens tokens(text.substr(0, last));
    // MAGIC holds two words, so two tokens are joined by one space to compare with it.
    std::string header(tokens.Next());
    header += ' ';
    header += tokens.Next();
    if (header != MAGIC) return Error{"not a trajectory model (expected \"" + std::string(MAGIC) + "\")"};
    int inputs = 0, hidden = 0, outputs = 0;
    if (tokens.Next() != "inputs" || !tokens.Count(inputs) || tokens.Next() != "hidden" ||
        !tokens.Count(hidden) || tokens.Next() != "outputs" || !tokens.Count(outputs))
        return Error{"the sizes line is malformed"};
    // Must come before the model is built, since the constructor casts hidden to an unsigned size.
    if (inputs != TrajectoryFeatures::SIZE || outputs != DIGITS || hidden < 1 || hidden > MAX_HIDDEN)
        return Error{"sizes " + std::to_string(inputs) + "/" + std::to_string(hidden) + "/" +
                     std::to_string(outputs) + " are not those of this reader"};
    TrajectoryModel model(hidden);
    for (std::vector<float>* values :
         {&model.firstWeights, &model.firstBiases, &model.secondWeights, &model.secondBiases}) {
        if (!ReadAll(tokens, *values)) return Error{"a weight is missing or not a finite number"};
    }
    if (!tokens.AtEnd()) return Error{"text after the last weight"};
    return model;
}

std::string TrajectoryModel::Text() const {
    std::string text = std::string(MAGIC) + "\ninputs " + std::to_string(TrajectoryFeatures::SIZE) +
                       " hidden " + std::to_string(hidden_) + " outputs " + std::to_string(DIGITS) + "\n";
    WriteAll(text, firstWeights, TrajectoryFeatures::SIZE);
    WriteAll(text, firstBiases, hidden_);
    WriteAll(text, secondWeights, hidden_);
    WriteAll(text, secondBiases, DIGITS);
    // The hashed text includes the newline after the last bias, just as Parse sees it.
    return text + "checksum " + Hex(Fnv1a(text)) + "\n";
}

TrajectoryModel::Probabilities TrajectoryModel::Classify(const TrajectoryFeatures::Vector& features) const {
    // Starts as a copy of the biases; each entry is read as the start of its sum and then
    // overwritten with the rectified result.
    std::vector<float> hidden(firstBiases);
    for (int h = 0; h < hidden_; ++h) {
        const float* row = firstWeights.data() + static_cast<size_t>(h) * TrajectoryFeatures::SIZE;
        float sum = hidden[h];
        for (int i = 0; i < TrajectoryFeatures::SIZE; ++i) sum += row[i] * features[i];
        hidden[h] = std::max(0.0f, sum);
    }
    Probabilities out{};
    for (int d = 0; d < DIGITS; ++d) {
        const float* row = secondWeights.data() + static_cast<size_t>(d) * hidden_;
        float sum = secondBiases[d];
        for (int h = 0; h < hidden_; ++h) sum += row[h] * hidden[h];
        out[d] = sum;
    }
    // Softmax with the top score taken off first, so the largest exponent is 0 and the total at
    // least 1. Scores of 100 and 98 become 1 and about 0.135, where exp(100) would overflow a
    // float.
    const float top = *std::max_element(out.begin(), out.end());
    float total = 0.0f;
    for (float& p : out) total += p = std::exp(p - top);
    for (float& p : out) p /= total;
    return out;
}

}  // namespace Orvane

#pragma once

#include "recognition/CanonicalDigit.h"
#include "recognition/DigitReader.h"
#include "recognition/NumberData.h"
#include "recognition/OwnPatterns.h"
#include "recognition/PatternSet.h"
#include "recognition/offline/DrawingVariants.h"
#include "recognition/offline/UnipenReader.h"

#include <memory>
#include <vector>

namespace Orvane {

// One writer's digits replayed in their order through the live protocol, read
// with the shipped set plus that writer's own patterns: the first `own`
// drawings of each digit become patterns (as the teaching screen makes them)
// and are not read. With `learn`, the drawings of an answer read wholly right
// are kept as learned patterns, as the lesson keeps them (OwnPatterns::Learn),
// optionally only those read with a small margin.
class WriterReplay {
public:
    struct Learning {
        int perDigit = 0;      // learned patterns kept per digit, oldest replaced; 0 learns nothing
        float margin = 0.0f;   // added only when the best right score beats every other digit by less
        int answerDigits = 1;  // digits of one checked answer, taken in writing order
    };

    struct Options {
        float size = 160.0f;  // drawn size, px
        int own = 0;
        // each own drawing is authored slanted by these (as the teaching screen does)
        std::vector<float> ownShears{OwnPatterns::SHEARS.begin(), OwnPatterns::SHEARS.end()};
        std::vector<DrawingVariant> ownVariants;  // and authored from these variants of the recording
        std::vector<int> ownAngles;               // and turned by these (degrees)
        int askAgain = 0;  // times a drawing the shipped set misreads is put aside for the next one
        Learning learn;
        float side = CanonicalDigit::SIDE;
        const TrajectoryModel* model = nullptr;  // the second opinion; none: the template matcher alone
    };

    struct Reading {
        int label = 0;
        int answer = -1;
        double micros = 0.0;  // features plus classification
        DigitReader::Reading detail;
    };

    // A recorded digit as a box of `size` px receives it, in device pixels.
    static CanonicalDigit::Strokes DeviceStrokes(const UnipenReader::Digit& digit, float size);

    // The own patterns of a drawing, labelled with its digit: once per slant
    // (the teaching screen's OwnPatterns::FromDrawing), per variant and per angle.
    static std::vector<NumberData> OwnPatterns(const UnipenReader::Digit& digit, const Options& options);

    // The readings of the digits of one writer (in the order given) that are not own patterns.
    static std::vector<Reading> Replay(const std::shared_ptr<const PatternSet>& shipped,
                                       const std::vector<const UnipenReader::Digit*>& digits,
                                       const Options& options);

    // The set a box reads with: the shipped patterns, then `own` (the shipped set itself without them).
    static std::shared_ptr<const PatternSet> WithOwn(const std::shared_ptr<const PatternSet>& shipped,
                                                     const std::vector<NumberData>& own);
};

}  // namespace Orvane

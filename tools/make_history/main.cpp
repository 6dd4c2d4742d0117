// Writes weeks of plausible practice into a learner's store file: the
// history's rows and the stars they earned (SampleHistory), for screenshots
// of the report and for trying it by hand.
#include "platform/core/CommandLine.h"
#include "platform/core/LocalDate.h"
#include "platform/core/NumberText.h"
#include "platform/desktop/LocalWallClock.h"
#include "platform/desktop/SqlitePracticeHistory.h"
#include "platform/desktop/SqlitePreferencesStore.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/ScopedServices.h"
#include "report/sample/SampleHistory.h"

#include <cstdio>
#include <string>

namespace {
// The 42 in the usage text repeats the default that main passes for --days, so the two have to
// change together. Only --store is required; main supplies a default for each of the others.
const Orvane::CommandLine::Grammar GRAMMAR{
    .program = "make_history",
    .usage =
        "usage: make_history --store FILE.db [--days N] [--until YYYY-MM-DD] [--seed N]\n"
        "                    [--lessons-per-day N] [--resources DIR]\n"
        "Appends N days (42) of lessons ending on --until (today) to the store's practice\n"
        "history and stores the stars they earned.\n",
    .valued = {"--store", "--days", "--until", "--seed", "--lessons-per-day", "--resources"},
    .required = {"--store"},
};
}  // namespace

int main(int argc, char** argv) {
    using namespace Orvane;
    // Help or a bad command line ends the run at EarlyExit, before any option value is read.
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    LocalWallClock clock;
    SampleHistory::Options options;
    // Defaults are given as text and go through the same parser and range checks as typed values,
    // so an option left out needs no branch of its own.
    const auto days = NumberText::ParseInt32(line.Value("--days", "42"));
    const auto seed = NumberText::ParseInt32(line.Value("--seed", "1"));
    const auto perDay = NumberText::ParseInt32(line.Value("--lessons-per-day", "0"));
    // Today's local date is turned into text and parsed back below. That keeps one path for both
    // cases and leaves the text at hand for the misuse message and the closing line.
    const std::string until =
        line.Value("--until", LocalDate::DateText(LocalDate::DayOf(clock.LocalSecondsSince1970())));
    const auto lastDay = LocalDate::DayOf(std::string_view(until));
    // All options are checked before the store is opened, so a mistyped one cannot touch the
    // learner's file. Zero is refused for days but accepted for the seed and the lessons per day.
    if (!days || *days <= 0) return line.Misuse("--days needs a positive number");
    if (!seed || *seed < 0) return line.Misuse("--seed needs a number from 0");
    if (!perDay || *perDay < 0) return line.Misuse("--lessons-per-day needs a number from 0");
    if (!lastDay) return line.Misuse("--until: \"" + until + "\" is not a date like 2027-01-31");
    options.days = *days;
    options.seed = static_cast<std::uint32_t>(*seed);
    options.lessonsPerDay = *perDay;
    options.lastDay = *lastDay;

    auto store = SqlitePreferencesStore::Open(line.Value("--store"));
    if (!store || !(*store)->Writable()) {
        std::fprintf(stderr, "make_history: %s cannot be written\n", line.Value("--store").c_str());
        return 1;
    }
    FileResourceReader resources(line.Value("--resources", ORVANE_RESOURCE_DIR));
    int written = 0;
    {
        // Declaration order matters: services is built on history and history on the store, so
        // leaving the block takes them down in reverse, before the store is flushed. The count is
        // copied out to written because the records end with the block too.
        SqlitePracticeHistory history(**store);
        const ScopedServices services(
            {.preferences = store->get(), .resources = &resources, .clock = &clock, .history = &history});
        const std::vector<PracticeRecord> records = SampleHistory::Make(options);
        SampleHistory::Store(records);
        written = static_cast<int>(records.size());
    }
    (*store)->Flush();
    std::printf("%s: %d lessons over %d days to %s\n", line.Value("--store").c_str(), written, options.days,
                until.c_str());
    return 0;
}

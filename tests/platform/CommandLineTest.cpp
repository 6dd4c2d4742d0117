/*
 * Runs CommandLine over a small grammar and checks how arguments are read and how misuse is
 * reported. A Reading parses in its constructor, with temporary files in place of stdout and
 * stderr. The test then asks its line for values or an exit status and reads the captured text
 * back. EarlyExit only returns a status, and is empty when the tool should carry on.
 */
#include "platform/core/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Orvane {
namespace {

const CommandLine::Grammar GRAMMAR{
    .program = "tool",
    .usage = "usage: tool --in FILE [--size S ...] [--quiet] OUT\n",
    .valued = {"--in", "--size"},
    .flags = {"--quiet"},
    .required = {"--in"},
    .minPositional = 1,
    .maxPositional = 1,
};

// Reads `args` with stdout and stderr captured.
struct Reading {
    // args starts with the first real argument; there is no program name in front.
    explicit Reading(std::vector<const char*> args)
        : out(std::tmpfile()), err(std::tmpfile()), line(GRAMMAR, args, out, err) {}
    ~Reading() {
        std::fclose(out);
        std::fclose(err);
    }
    // Flushing and rewinding switch the stream from writing to reading, and let a second call read
    // the whole text again.
    static std::string Text(std::FILE* file) {
        std::fflush(file);
        std::rewind(file);
        std::string text;
        // c is an int so that EOF stays distinct from every byte value.
        for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
        return text;
    }
    // Both files must stay declared above line: members are initialised in this order, and the
    // constructor of line is given the two streams.
    std::FILE* out;
    std::FILE* err;
    CommandLine line;
};

TEST(CommandLine, ReadsValuesFlagsAndPositionalArguments) {
    // --size comes once with "=" and once as two arguments. Values keeps both in order, Value
    // gives the last.
    Reading reading({"--in", "a.json", "--size=80", "--quiet", "out", "--size", "160"});
    const CommandLine& line = reading.line;
    EXPECT_EQ(line.EarlyExit(), std::nullopt);
    EXPECT_EQ(line.Value("--in"), "a.json");
    EXPECT_EQ(line.Values("--size"), (std::vector<std::string>{"80", "160"}));
    EXPECT_EQ(line.Value("--size"), "160");
    EXPECT_EQ(line.Value("--missing", "fallback"), "fallback");
    EXPECT_TRUE(line.Has("--quiet"));
    EXPECT_EQ(line.Positional(), std::vector<std::string>{"out"});

    // "--" ends the options, so the "--quiet" after it is a positional argument.
    Reading ended({"--in", "a", "--", "--quiet"});
    EXPECT_FALSE(ended.line.Has("--quiet"));
    EXPECT_EQ(ended.line.Positional(), std::vector<std::string>{"--quiet"});
}

TEST(CommandLine, HelpGoesToStdoutAndMisuseToStderrWithTheUsage) {
    // Help wins in the second row although "--bogus" follows and the positional argument is
    // missing. "--quiet=yes" is refused because a flag takes no value.
    const struct {
        std::vector<const char*> args;
        int status;
        const char* problem;  // first line on stderr; nullptr: stderr stays empty
    } cases[] = {
        {{"--help"}, 0, nullptr},
        {{"--in", "a", "-h", "--bogus"}, 0, nullptr},
        {{"--in", "a", "out", "--bogus"}, 2, "tool: unknown option \"--bogus\""},
        {{"--in", "a", "out", "--quiet=yes"}, 2, "tool: unknown option \"--quiet=yes\""},
        {{"out", "--in"}, 2, "tool: --in needs a value"},
        {{"out"}, 2, "tool: --in is required"},
        {{"--in", "a"}, 2, "tool: missing argument"},
        {{"--in", "a", "out", "more"}, 2, "tool: unexpected argument \"more\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem ? c.problem : "help");
        Reading reading(c.args);
        EXPECT_EQ(reading.line.EarlyExit(), c.status);
        const std::string out = Reading::Text(reading.out), err = Reading::Text(reading.err);
        if (c.problem) {
            EXPECT_EQ(out, "");
            EXPECT_EQ(err, std::string(c.problem) + "\n" + std::string(GRAMMAR.usage));
        } else {
            EXPECT_EQ(out, GRAMMAR.usage);
            EXPECT_EQ(err, "");
        }
    }
}

TEST(CommandLine, AToolsOwnCheckReportsLikeTheReader) {
    // "-3" is taken as the value of --size despite its dash. The exact comparison of stderr below
    // also shows that the reader itself reported nothing.
    Reading reading({"--in", "a", "out", "--size", "-3"});
    EXPECT_EQ(reading.line.Misuse("--size needs a positive size"), 2);
    EXPECT_EQ(Reading::Text(reading.err),
              "tool: --size needs a positive size\n" + std::string(GRAMMAR.usage));
}

}  // namespace
}  // namespace Orvane

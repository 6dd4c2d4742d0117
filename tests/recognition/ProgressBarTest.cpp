/*
 * Checks what ProgressBar writes to two kinds of stream: a temporary file, rewound and read back,
 * and a pseudo-terminal, read back through its controller end. In both tests the bar lives in an
 * inner block, so its destructor has run before the output is examined.
 */
#include "recognition/offline/ProgressBar.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <string>

namespace Orvane {
namespace {

std::string Drawn(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    return text;
}

TEST(ProgressBar, AFileGetsOneLinePerStage) {
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    {
        ProgressBar bar("scoring", 1000, log);
        for (int i = 0; i < 1000; ++i) bar.Advance();
    }
    EXPECT_EQ(Drawn(log), "scoring: 1000 of 1000 done\n");
    std::fclose(log);
}

TEST(ProgressBar, ATerminalGetsTheBarRedrawnInPlace) {
    int controller = -1, terminal = -1;
    ASSERT_EQ(openpty(&controller, &terminal, nullptr, nullptr, nullptr), 0);
    std::FILE* screen = fdopen(terminal, "w");
    ASSERT_NE(screen, nullptr);
    {
        ProgressBar bar("size 160", 4, screen);
        for (int i = 0; i < 4; ++i) bar.Advance();
    }
    // Closing flushes what stdio still buffers into the terminal, so it has to come before the
    // read loop.
    std::fclose(screen);
    std::string shown;
    char buffer[4096];
    // Non-blocking, so the loop ends once the output is drained instead of waiting for more.
    fcntl(controller, F_SETFL, O_NONBLOCK);
    for (ssize_t n; (n = read(controller, buffer, sizeof buffer)) > 0;)
        shown.append(buffer, static_cast<size_t>(n));
    close(controller);
    EXPECT_NE(shown.find("\rsize 160 ["), std::string::npos) << shown;
    EXPECT_NE(shown.find("] 100%"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("done"), std::string::npos) << shown;
}

}  // namespace
}  // namespace Orvane

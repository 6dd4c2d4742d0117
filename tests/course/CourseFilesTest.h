#pragma once

#include "../platform/TemporaryFolder.h"
#include "platform/core/Log.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace Orvane {

// A fixture whose packaged resources are files the test writes into a
// temporary folder, with an in-memory store and a seeded random source.
// Log lines are captured.
class CourseFilesTest : public ::testing::Test {
protected:
    CourseFilesTest()
        : previousSink_(SetLogSink([this](std::string_view line) { logLines.emplace_back(line); })) {}
    ~CourseFilesTest() override { SetLogSink(previousSink_); }

    // Writes a resource file, e.g. Write("Topics/topic3.json", "...").
    void Write(const std::string& relativePath, const std::string& text) {
        const auto path = folder.Path() / relativePath;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    bool Logged(std::string_view fragment) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    std::vector<std::string> logLines;
    TemporaryFolder folder;
    MemoryPreferencesStore store;
    FileResourceReader resources{folder.Path()};
    SeededRandomSource random{7};

private:
    LogSink previousSink_;
    ScopedServices services_{{.preferences = &store, .resources = &resources, .random = &random}};
};

}  // namespace Orvane

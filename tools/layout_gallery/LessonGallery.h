#pragma once

#include "app/AppStartup.h"
#include "layouts/Question.h"
#include "layouts/QuestionLayout.h"
#include "platform/core/ManualWallClock.h"
#include "platform/core/SeededRandomSource.h"
#include "platform/core/Vector2.h"
#include "platform/desktop/OpenSslStringCipher.h"
#include "platform/headless/HeadlessRuntime.h"
#include "platform/services/FileResourceReader.h"
#include "platform/services/MemoryPreferencesStore.h"
#include "platform/services/ScopedServices.h"
#include "recognition/offline/UnipenReader.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Orvane {

// The lesson screen on the headless runtime at one screen's size, with the
// questions put on its board by hand and their digits written in by pointer
// drags of real handwriting.
class LessonGallery {
public:
    struct Screen {
        const char* name;
        Vector2 size;
        float pixelRatio;
    };
    // One digit written into a box: which box and what.
    struct Entry {
        std::string box;
        int digit;
    };

    LessonGallery(const Screen& screen, const std::vector<UnipenReader::Digit>& digits);
    ~LessonGallery();

    QuestionLayout& Layout() { return *layout_; }
    // The question area the lesson gives the question, in its own units.
    Vector2 AreaSize() const;

    // The question on the board, under the division style, as the lesson puts it there.
    void Show(const Question& question, int divisionType);
    // Writes each digit with the first sample of it that the box reads right.
    void Write(const std::vector<Entry>& entries);
    // The answer as a child would write it, checked; a wrong one marked.
    void Check(const Question& question);
    // Scrolls the question area (0 left/bottom, 1 right/top).
    void Scroll(Vector2 position);
    bool Save(const std::filesystem::path& file);

private:
    void Draw(const UnipenReader::Digit& digit, const Node& node);

    const std::vector<UnipenReader::Digit>& digits_;
    FileResourceReader reader_;
    MemoryPreferencesStore store_;
    ManualWallClock clock_;
    SeededRandomSource random_{1};
    OpenSslStringCipher cipher_;
    HeadlessRuntime runtime_;
    ScopedServices services_;
    std::unique_ptr<AppStartup> app_;
    QuestionLayout* layout_ = nullptr;
};

}  // namespace Orvane

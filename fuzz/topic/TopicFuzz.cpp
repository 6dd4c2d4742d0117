// A topic file: the lesson count of the streaming parse and the questions of
// its first lessons; a lesson read must hold the exact answers, none negative.
#include "course/TopicFile.h"
#include "fuzz/FuzzInput.h"
#include "lesson/LessonLoader.h"

#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    const Result<int> count = TopicFile::LessonCount(text);
    const auto lessons = TopicFile::Lessons(text);
    // Both parses agree on whether the text holds a lessons array, and on its length.
    if (count.Ok() != lessons.Ok() || (count && static_cast<std::size_t>(*count) != lessons->size()))
        std::abort();
    for (int lesson = 0; lesson < 3; ++lesson) {
        const auto questions = LessonLoader::Read(text, lesson);
        if (!questions) continue;
        for (const GameController::Question& q : *questions)
            if (q.answer < 0 || q.remainder < 0 ||
                q.answer != GameController::GetExactAnswer(q.A, q.B, q.operation))
                std::abort();
    }
    return 0;
}

/*
 * Turns one lesson of a topic's JSON text into a list of questions, all or nothing. Load gets the
 * text from FindSource and hands it to Read, which passes each item to ReadQuestion. A failure
 * travels back the same way as an error text: Read puts the question's index in front, Load adds
 * the file and lesson, logs it and returns an empty list.
 */
#include "lesson/LessonLoader.h"

#include "course/JsonFields.h"
#include "course/TopicFile.h"
#include "platform/core/Log.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace Orvane {
namespace {

using Json = JsonFields::Json;
using Question = GameController::Question;
using Operation = GameController::Operation;

struct Source {
    std::string path;
    std::string text;
};

// The fallback topic is tried only when the topic's own read gives nothing; a text that is there
// but malformed is rejected later, not replaced. The path travels with the text so that the log
// names the file really used.
std::optional<Source> FindSource(const std::string& topicId) {
    if (auto text = TopicFile::Read(topicId)) return Source{TopicFile::Path(topicId), std::move(*text)};
    if (auto text = TopicFile::Read(TopicFile::FALLBACK_TOPIC_ID))
        return Source{TopicFile::Path(TopicFile::FALLBACK_TOPIC_ID), std::move(*text)};
    return std::nullopt;
}

// The question, or the reason it cannot be asked.
Result<Question> ReadQuestion(const Json& item) {
    const auto A = JsonFields::Int(item, "A");
    const auto B = JsonFields::Int(item, "B");
    if (!A || !B) return Error{"\"A\" or \"B\" is missing or not a 32-bit integer"};
    const Operation op = GameController::ParseOperation(JsonFields::Text(item, "operation").value_or(""));
    // Tested before the two GameController calls below, so neither is handed a division by 0.
    if (op == Operation::Div && *B == 0) return Error{"divides by 0"};
    // Held in 64 bits so that the limit can be compared at all: 100000 times 100000 is
    // 10000000000, which no 32-bit int holds.
    const std::int64_t answer = GameController::GetExactAnswer(*A, *B, op);
    if (answer > std::numeric_limits<int>::max())
        return Error{"has the answer " + std::to_string(answer) + ", more than the largest answer " +
                     std::to_string(std::numeric_limits<int>::max())};
    Question question = GameController::MakeQuestion(*A, *B, op);
    // The limit above only stops large answers; 3 minus 5 passes it and is turned down here with
    // -2.
    if (question.answer < 0 || question.remainder < 0) return Error{"has a negative answer or remainder"};
    return question;
}

}  // namespace

Result<std::vector<Question>> LessonLoader::Read(std::string_view text, int lessonIndex) {
    auto lessons = TopicFile::Lessons(text);
    if (!lessons) return Error{lessons.ErrorMessage()};
    // Indexes count from 0: with three lessons 0 to 2 pass. The cast to an unsigned index below
    // relies on negatives being gone.
    if (lessonIndex < 0 || lessonIndex >= static_cast<int>(lessons->size()))
        return Error{"no such lesson; the file has " + std::to_string(lessons->size())};
    const Json* items = JsonFields::Array((*lessons)[static_cast<std::size_t>(lessonIndex)], "questions");
    if (items == nullptr || items->empty()) return Error{"\"questions\" is missing, not an array or empty"};
    std::vector<Question> questions;
    for (std::size_t i = 0; i < items->size(); ++i) {
        auto question = ReadQuestion((*items)[i]);
        // One bad question drops those already collected. The index counts from 0, so the third
        // item is reported as "question 2".
        if (!question) return Error{"question " + std::to_string(i) + " " + question.ErrorMessage()};
        questions.push_back(*question);
    }
    return questions;
}

std::vector<Question> LessonLoader::Load(const std::string& topicId, int lessonIndex) {
    const std::string lesson = "lesson index " + std::to_string(lessonIndex);
    const auto source = FindSource(topicId);
    if (!source) {
        Log("Topic \"" + topicId + "\", " + lesson + ": neither \"" + TopicFile::Path(topicId) + "\" nor \"" +
            TopicFile::Path(TopicFile::FALLBACK_TOPIC_ID) + "\" has any text; lesson rejected");
        return {};
    }
    auto questions = Read(source->text, lessonIndex);
    if (!questions) {
        Log("\"" + source->path + "\", " + lesson + ": " + questions.ErrorMessage() + "; lesson rejected");
        return {};
    }
    return std::move(questions).Value();
}

}  // namespace Orvane

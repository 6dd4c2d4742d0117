// Writes the packaged curriculum: the catalogue "classes", one topic file per
// ordinary topic, and the achievement list "tasks". The output depends only on
// the plan and the seed, so running it again reproduces the committed files.
#include "ContentWriter.h"
#include "CoursePlan.h"
#include "CurriculumTable.h"
#include "LessonMaker.h"
#include "TaskList.h"
#include "platform/core/CommandLine.h"
#include "platform/core/SeededRandomSource.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

using namespace Orvane;
namespace fs = std::filesystem;

// One source with this seed serves the whole run and goes from topic to topic in plan order, so a
// change to an early topic can alter the questions of later ones too.
constexpr std::uint32_t SEED = 20240917;

const CommandLine::Grammar GRAMMAR{
    .program = "content_generator",
    .usage =
        "usage: content_generator RESOURCES_DIR [CURRICULUM_TABLE]\n"
        "  writes classes.json, tasks.json and Topics/ into RESOURCES_DIR, and the curriculum's\n"
        "  table (Markdown) to CURRICULUM_TABLE when given\n",
    .minPositional = 1,
    .maxPositional = 2,
};

// What one run has made, held in memory until every topic has succeeded. The maps sort ids as
// text, so "10" comes before "2" when the files are written.
struct Generated {
    std::map<std::string, std::string> topicFiles;  // by topic id
    std::map<std::string, LessonMaker::Made> made;  // by topic id
    int lessons = 0;
    int questions = 0;
};

void PrintTopic(const CoursePlan::Topic& topic, const LessonMaker::Made& made) {
    std::printf("  topic %-3s %-20s %d lessons, effort", topic.id.c_str(), topic.name.c_str(),
                static_cast<int>(made.lessons.size()));
    for (double mean : made.effort) std::printf(" %.2f", mean);
    std::printf("\n");
}

Result<Generated> GenerateTopics(const std::vector<CoursePlan::Class>& plan) {
    SeededRandomSource random(SEED);
    Generated generated;
    for (const auto& each : plan) {
        std::vector<Skill> known;  // introduced by the class's topics so far
        for (const auto& group : each.groups)
            for (const auto& topic : group.topics) {
                // A topic's own skill counts as known in its own lessons. It is added before the
                // check for lessons, so a topic without lessons still passes its skill on to later
                // topics of the class.
                if (topic.teaches) known.push_back(*topic.teaches);
                if (topic.lessons.empty()) continue;
                auto made = LessonMaker::Make(topic, known, random);
                // The first topic that can't be made ends the run, before a file has been written
                // or removed.
                if (!made) return Error{made.ErrorMessage()};
                PrintTopic(topic, *made);
                generated.topicFiles[topic.id] = ContentWriter::TopicFile(made->lessons);
                generated.lessons += static_cast<int>(made->lessons.size());
                generated.questions +=
                    static_cast<int>(made->lessons.size()) * LessonMaker::QUESTIONS_PER_LESSON;
                // This comes last because it moves the lessons out of made, which the lines above
                // still read.
                generated.made.emplace(topic.id, std::move(made).Value());
            }
    }
    return generated;
}

bool WriteText(const fs::path& path, const std::string& text) {
    // Binary mode keeps line ends the same on every platform. A path that can't be opened leaves
    // the stream failed, which the test below catches.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (file.good()) return true;
    std::fprintf(stderr, "content_generator: cannot write %s\n", path.c_str());
    return false;
}

// Topic files of topics that left the plan must not linger in the package.
void RemoveTopicFiles(const fs::path& folder) {
    // With an error code, a folder that can't be read gives an empty loop instead of an exception.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with("topic")) fs::remove(entry.path(), ignored);
}

bool WriteAll(const fs::path& root, const std::vector<CoursePlan::Class>& plan, const Generated& generated,
              const std::string& tasks) {
    const fs::path topics = root / "Topics";
    std::error_code error;
    fs::create_directories(topics, error);
    // The old topic files have to go before the new ones are written, since both share the prefix
    // that marks a file for removal.
    RemoveTopicFiles(topics);
    bool written = WriteText(root / "classes.json", ContentWriter::Catalogue(plan)) &&
                   WriteText(root / "tasks.json", tasks);
    // After one failed write the && skips the rest, so a single error is reported.
    for (const auto& [id, text] : generated.topicFiles)
        written = written && WriteText(topics / ("topic" + id + ".json"), text);
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine line(GRAMMAR, argc, argv);
    if (auto status = line.EarlyExit()) return *status;
    const auto& given = line.Positional();
    const auto plan = CoursePlan::Build();
    auto generated = GenerateTopics(plan);
    if (!generated) {
        std::fprintf(stderr, "content_generator: %s\n", generated.ErrorMessage().c_str());
        return 1;
    }
    // The limits count three stars and one crown a lesson: 40 lessons allow 120 stars and 40
    // crowns. The text is made before WriteAll, so a failure here leaves the resource folder
    // untouched.
    auto tasks = TaskList::Text({3 * generated->lessons, generated->lessons});
    if (!tasks) {
        std::fprintf(stderr, "content_generator: tasks: %s\n", tasks.ErrorMessage().c_str());
        return 1;
    }
    if (!WriteAll(given[0], plan, *generated, *tasks)) return 1;
    if (given.size() == 2 && !WriteText(given[1], CurriculumTable::Text(plan, generated->made))) return 1;
    std::printf("%zu topic files, %d lessons, %d questions\n", generated->topicFiles.size(),
                generated->lessons, generated->questions);
    return 0;
}

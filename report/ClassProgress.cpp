/*
 * Walks the packaged course class by class and adds up the stars of its lessons into one record
 * per class. Practice topics are passed over, yet a class that holds nothing else still gets its
 * record, with zero counts.
 */
#include "report/ClassProgress.h"

#include "course/Catalogue.h"
#include "course/Utils.h"

namespace Orvane {

std::vector<ClassProgress> ClassProgress::OfCurrentLearner() {
    std::vector<ClassProgress> classes;
    for (const auto& each : Catalogue::LoadLessonJson()) {
        ClassProgress progress{each->type, each->name};
        for (const auto& group : each->groups)
            for (const auto& topic : group->topics) {
                if (topic->isPractice) continue;
                const int lessons = Utils::GetLessonCount(topic->id);
                int passed = 0;
                for (int lesson = 0; lesson < lessons; ++lesson) {
                    const int stars = Utils::GetNumStar(topic->id, lesson);
                    passed += stars > 0;
                    progress.stars += stars;
                }
                ++progress.topics;
                // A topic without lessons counts in topics but not as finished; passed == lessons
                // alone would accept it as 0 == 0.
                progress.topicsFinished += lessons > 0 && passed == lessons;
                progress.maxStars += Utils::MAX_STARS * lessons;
            }
        classes.push_back(std::move(progress));
    }
    return classes;
}

}  // namespace Orvane

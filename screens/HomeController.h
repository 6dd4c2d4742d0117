#pragma once

#include "course/Catalogue.h"
#include "platform/core/Ref.h"
#include "platform/scene/Cloneable.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "shell/BaseController.h"

#include <memory>
#include <string>

namespace Orvane {

class Class;
class Group;
class GroupItem;
class Topic;
class TopicButton;

// Scene 0, the home screen: the course map (class titles, group blocks and
// topic tiles, built from the catalogue and the progress records each time
// the scene starts), the header counters, and the lesson list of a topic.
class HomeController final : public Cloneable<HomeController, BaseController> {
public:
    // The newest home screen.
    static inline Ref<HomeController> instance;

    // Scene data.
    Ref<Node> content;
    Ref<const Node> classTemplate, groupTemplate, rowTemplate, topicTemplate;
    Ref<Node> lessonContent;
    Ref<const Node> lessonTemplate;
    Ref<Node> lessonFrame;
    Ref<Node> lessonScrollView;
    std::string unlimitHeart;
    Ref<Text> lifeText, crownText, starText;
    Ref<Text> scoreText;  // the total score beside the rank title
    Ref<Node> achievementTab;
    Ref<Node> dailyGift;
    Ref<ScrollView> scrollView;
    Ref<Button> settingsButton;      // bound to ShowSettings
    Ref<Button> closeLessonsButton;  // bound to CloseLessonsList

    // Read at start; the tiles point into it.
    std::shared_ptr<const Catalogue::Classes> classes;

    void InitLessons();
    void SpawnClassTitle(const Class& classInfo);
    GroupItem& SpawnGroup(const Group& gr);
    Node& SpawnRow(Node& parent);
    TopicButton& SpawnTopic(Node& parent, const Topic& tp);
    void UpdateCrownStarNumber();
    void UpdateLife();
    void RebuildLayout();
    void ShowSettings();

    void ShowLessonTopic(const std::string& topicId);
    void CloseLessonsList();
    void SpawnLesson(Node& parent, int lessonIndex);

    void RemapReferences(const CloneMap& map) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Orvane

/*
 * Builds the course map as a tree of template copies and runs the lesson list that opens over it.
 * Start loads the catalogue and has InitLessons spawn titles, blocks, rows and tiles under
 * content, then fills the counters. Layout is a separate pass: RebuildLayout must run after nodes
 * are added or a block changes height, as GroupItem does when it is pressed. ShowLessonTopic and
 * CloseLessonsList work as a pair, one adding the lesson cards and the other removing them.
 */
#include "screens/HomeController.h"

#include "course/TopicFile.h"
#include "course/Utils.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Instantiate.h"
#include "platform/widgets/LayoutGroup.h"
#include "screens/ClassItem.h"
#include "screens/GroupItem.h"
#include "screens/LessonButton.h"
#include "screens/SnapScrollRect.h"
#include "screens/TeachOfferDialog.h"
#include "screens/TopicButton.h"
#include "shell/DialogController.h"
#include "shell/Sound.h"

namespace Orvane {

namespace {

// A copy of the template as the last child of parent, at scale 1.
template <class T>
T& Spawn(const Ref<const Node>& from, Node& parent) {
    // The template must be set and must carry a T on its root node, as both are used unchecked.
    Node& node = Instantiate(*from, parent);
    node.localScale = {1.0f, 1.0f};
    return *node.GetComponent<T>();
}

// Innermost first: a block's height decides where the next one goes.
void ArrangeTree(Node& node) {
    // A closed topic panel is inactive and is passed over with all its tiles; they get their
    // places in the rebuild that follows its opening.
    for (const auto& child : node.Children())
        if (child->ActiveSelf()) ArrangeTree(*child);
    if (auto* layout = node.GetComponent<LayoutGroup>()) layout->Arrange();
}

}  // namespace

void HomeController::Awake() {
    BaseController::Awake();
    instance = *this;
    if (settingsButton) settingsButton->onClick = [this] { ShowSettings(); };
    if (closeLessonsButton) closeLessonsButton->onClick = [this] { CloseLessonsList(); };
}

void HomeController::Start() {
    BaseController::Start();
    InitLessons();
    UpdateLife();
    UpdateCrownStarNumber();
    if (scrollView) scrollView->SetEnabled(true);
    // Comes last, when the map and the counters behind the offer are complete.
    TeachOfferDialog::OfferIfDue();
}

// Adds to content without clearing it, so it is meant to run once per screen; a second call would
// append the whole map again.
void HomeController::InitLessons() {
    classes = std::make_shared<const Catalogue::Classes>(Catalogue::LoadLessonJson());
    for (const auto& classInfo : *classes) {
        SpawnClassTitle(*classInfo);
        for (const auto& group : classInfo->groups) {
            GroupItem& item = SpawnGroup(*group);
            // The row template must have no children of its own, because the children of a row are
            // counted as its tiles.
            Node* row = &SpawnRow(*item.topicContent);
            std::size_t capacity = 1;
            for (std::size_t i = 0; i < group->topics.size(); ++i) {
                // Four topics make rows of 1, 2 and 1. With five, the fourth fills a one-tile row
                // and the fifth, being last, joins it: 1, 2 and 2. Two topics share a single row.
                const bool last = i + 1 == group->topics.size();
                // Rows alternate 1, 2, 1, 2 ...; a last topic after a full one-tile row joins it.
                if (row->Children().size() >= capacity && (capacity == 2 || !last)) {
                    row = &SpawnRow(*item.topicContent);
                    capacity = capacity == 1 ? 2 : 1;
                }
                item.topics.emplace_back(SpawnTopic(*row, *group->topics[i]));
            }
        }
    }
    // One pass at the end, once the tiles that decide each block's height are in place.
    RebuildLayout();
}

void HomeController::SpawnClassTitle(const Class& classInfo) {
    Spawn<ClassItem>(classTemplate, *content).Init(classInfo);
}

GroupItem& HomeController::SpawnGroup(const Group& gr) {
    GroupItem& item = Spawn<GroupItem>(groupTemplate, *content);
    item.Init(gr);
    return item;
}

Node& HomeController::SpawnRow(Node& parent) {
    Node& row = Instantiate(*rowTemplate, parent);
    row.localScale = {1.0f, 1.0f};
    return row;
}

TopicButton& HomeController::SpawnTopic(Node& parent, const Topic& tp) {
    TopicButton& tile = Spawn<TopicButton>(topicTemplate, parent);
    tile.GetNode().name = "Topic_" + tp.id;  // the tile's automation name
    tile.Init(tp);
    return tile;
}

void HomeController::UpdateCrownStarNumber() {
    if (crownText) crownText->text = std::to_string(Utils::GetTotalCrown());
    if (starText) starText->text = std::to_string(Utils::GetTotalStar());
    if (scoreText) scoreText->text = std::to_string(Utils::GetTotalScore()) + " points";
}

void HomeController::UpdateLife() {
    if (!lifeText) return;
    lifeText->text = "";
    // The heart picture belongs to the label's parent node; a parent without an Image is left as
    // it is.
    if (Node* holder = lifeText->GetNode().Parent())
        if (auto* heart = holder->GetComponent<Image>()) heart->picture = unlimitHeart;
}

void HomeController::RebuildLayout() {
    if (content) ArrangeTree(*content);
}

void HomeController::ShowSettings() {
    if (Sound::instance) Sound::instance->PlayButton();
    if (DialogController::instance)
        DialogController::instance->ShowDialog(DialogType::Settings, DialogShow::REPLACE_CURRENT);
}

// The number of cards comes from topicId, but SpawnLesson fills them from
// Utils::GetCurrentTopic(), so the caller must have made topicId the current topic first.
void HomeController::ShowLessonTopic(const std::string& topicId) {
    lessonFrame->SetActive(true);
    std::optional<std::string> text = TopicFile::Read(topicId);
    // A topic without a file of its own borrows the fallback topic's. If that is missing too, or
    // the lessons cannot be counted, the count is 0 and the list opens empty.
    if (!text) text = TopicFile::Read(TopicFile::FALLBACK_TOPIC_ID);
    const int count = text ? TopicFile::LessonCount(*text).ValueOr(0) : 0;
    for (int index = 0; index < count; ++index) SpawnLesson(*lessonContent, index);
    if (auto* pager = lessonScrollView->GetComponent<SnapScrollRect>()) {
        // The cards need their places before the pager sets up its points, and the points must
        // exist before a page is chosen.
        if (auto* layout = lessonContent->GetComponent<LayoutGroup>()) layout->Arrange();
        pager->InitPoints(count);
        pager->SetPage(Utils::GetUnlockedLessonInTopic(topicId));
    }
}

// ShowLessonTopic only appends cards, so they have to go here; otherwise the next topic would open
// with these still in the list.
void HomeController::CloseLessonsList() {
    for (const auto& card : lessonContent->Children()) Destroy(*card);
    lessonFrame->SetActive(false);
}

void HomeController::SpawnLesson(Node& parent, int lessonIndex) {
    LessonButton& card = Spawn<LessonButton>(lessonTemplate, parent);
    // Automation names by lesson index.
    card.GetNode().name = "Lesson_" + std::to_string(lessonIndex);
    if (card.button) card.button->GetNode().name = "LessonStart_" + std::to_string(lessonIndex);
    card.Init(Utils::GetCurrentTopic(), lessonIndex);
}

void HomeController::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(lessonContent);
    map.Remap(lessonFrame);
    map.Remap(lessonScrollView);
    map.Remap(lifeText);
    map.Remap(crownText);
    map.Remap(starText);
    map.Remap(scoreText);
    map.Remap(achievementTab);
    map.Remap(dailyGift);
    map.Remap(scrollView);
    map.Remap(settingsButton);
    map.Remap(closeLessonsButton);
}

}  // namespace Orvane

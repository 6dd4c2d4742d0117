/*
 * Builds the course tree from JSON text: classes hold groups, and groups hold topics. One Reading
 * object travels down through the nested readers, which carry on with default values after a bad
 * member. Parse looks at its fault only once the whole walk is done, then gives either the
 * complete tree or the error. LoadLessonJson fetches the packaged text, and turns either kind of
 * failure into a log line and an empty list.
 */
#include "course/Catalogue.h"

#include "course/CUtils.h"
#include "course/JsonFields.h"
#include "platform/core/Log.h"

#include <optional>
#include <string>

namespace Orvane {
namespace {

using Json = JsonFields::Json;

// Collects the first fault with the JSON path of the member at fault.
class Reading {
public:
    std::optional<Error> fault;

    // Answers an empty string after noting a fault, so the readers need no error branches of their
    // own; Parse discards the tree in that case.
    std::string Text(const Json& object, const std::string& where, std::string_view key) {
        auto value = JsonFields::Text(object, key);
        if (!value) Fail(where, key, "missing or not a string");
        return value.value_or("");
    }
    int Int(const Json& object, const std::string& where, std::string_view key) {
        auto value = JsonFields::Int(object, key);
        if (!value) Fail(where, key, "missing or not a 32-bit integer");
        return value.value_or(0);
    }
    // Calls visit(element, its path) for each element of the array member.
    template <typename Visit>
    void Each(const Json& object, const std::string& where, std::string_view key, Visit visit) {
        const Json* items = JsonFields::Array(object, key);
        if (items == nullptr) return Fail(where, key, "missing or not an array");
        // The path grows with each level: element 2 of "classes" under "root" is visited as
        // "root.classes[2]", and its groups extend that text.
        for (std::size_t i = 0; i < items->size(); ++i)
            visit((*items)[i], where + "." + std::string(key) + "[" + std::to_string(i) + "]");
    }

private:
    void Fail(const std::string& where, std::string_view key, std::string_view what) {
        // Later faults are dropped, so the error names the first bad member in reading order, for
        // example "root.classes[0].class_type: missing or not a 32-bit integer".
        if (!fault) fault = Error{where + "." + std::string(key) + ": " + std::string(what)};
    }
};

std::unique_ptr<Topic> ReadTopic(const Json& item, const std::string& where, const Group& group,
                                 Reading& reading) {
    auto topic = std::make_unique<Topic>();
    // The group is already at its final heap address here. Only its unique_ptr moves into the
    // class's vector later, so this pointer stays valid for as long as the group lives.
    topic->group = &group;
    topic->name = reading.Text(item, where, "topic_name");
    topic->description = reading.Text(item, where, "topic_desc");
    topic->id = reading.Text(item, where, "topic_id");
    topic->isPractice = Topic::IsPracticeId(topic->id);
    return topic;
}

std::unique_ptr<Group> ReadGroup(const Json& item, const std::string& where, const Class& parent,
                                 Reading& reading) {
    auto group = std::make_unique<Group>();
    // Set before the topics are read. The parent is owned by the unique_ptr in ReadClass, so its
    // address does not change when that pointer is returned or the vector of classes grows.
    group->parentClass = &parent;
    group->groupType = reading.Int(item, where, "group_type");
    group->name = reading.Text(item, where, "group_name");
    reading.Each(item, where, "topics", [&](const Json& topic, const std::string& at) {
        group->topics.push_back(ReadTopic(topic, at, *group, reading));
    });
    return group;
}

std::unique_ptr<Class> ReadClass(const Json& item, const std::string& where, Reading& reading) {
    auto read = std::make_unique<Class>();
    read->type = reading.Int(item, where, "class_type");
    read->name = reading.Text(item, where, "class_name");
    reading.Each(item, where, "groups", [&](const Json& group, const std::string& at) {
        read->groups.push_back(ReadGroup(group, at, *read, reading));
    });
    return read;
}

}  // namespace

Result<Catalogue::Classes> Catalogue::Parse(std::string_view text) {
    const auto root = JsonFields::Parse(text);
    if (!root) return Error{"not valid JSON"};
    Reading reading;
    Classes result;
    reading.Each(*root, "root", "classes", [&](const Json& item, const std::string& at) {
        result.push_back(ReadClass(item, at, reading));
    });
    // One bad member rejects the whole catalogue, so callers never get a tree with defaults
    // standing in for unreadable values.
    if (reading.fault) return *reading.fault;
    return result;
}

Catalogue::Classes Catalogue::LoadLessonJson() {
    const auto text = CUtils::ReadFileContent(std::string(PATH));
    if (!text) {
        Log("Course catalogue \"" + std::string(PATH) + "\" is missing; the course map stays empty");
        return {};
    }
    auto parsed = Parse(*text);
    if (!parsed) {
        Log("Course catalogue \"" + std::string(PATH) + "\": " + parsed.ErrorMessage());
        return {};
    }
    return std::move(parsed).Value();
}

}  // namespace Orvane

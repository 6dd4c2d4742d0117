#pragma once

#include "learners/StoredValues.h"
#include "platform/core/Result.h"
#include "platform/services/PracticeHistory.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvane {

// One learner carried to another device: the name and picture, every key of
// the learner's store with its kind, and every lesson of the history. Text,
// one item a line, its last line the MD5 of all before it:
//
//   orvane-learner 1
//   name <text>            picture <text>
//   i <key> <integer>      f <key> <float>      s <key> <text>
//   lesson <PracticeRecordText line>
//   md5 <32 hexadecimal digits>
//
// Keys and texts escape "%", control bytes, space and DEL as "%XX", so any
// byte survives.
struct LearnerFile {
    std::string name;
    std::string picture;
    std::vector<std::pair<std::string, StoredValue>> keys;
    std::vector<PracticeRecord> lessons;

    static constexpr std::string_view MAGIC = "orvane-learner";
    static constexpr int VERSION = 1;

    std::string Write() const;
    // Refuses, with a message for the grown-up, a file that is not a learner
    // file, one of a newer format, and one that is damaged or cut short.
    static Result<LearnerFile> Read(std::string_view bytes);
};

}  // namespace Orvane

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Orvane {
namespace {

const std::filesystem::path SOURCE = ORVANE_SOURCE_DIR;

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every header of the tree's own folders (not the build folders, not node_modules).
const std::vector<std::filesystem::path>& Headers() {
    static const std::vector<std::filesystem::path> headers = [] {
        std::vector<std::filesystem::path> found;
        for (const char* top : {"app", "automation", "course", "layouts", "lesson", "platform", "recognition",
                                "rewards", "screens", "shell", "tests", "tools"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE / top))
                if (entry.path().extension() == ".h") found.push_back(entry.path());
        return found;
    }();
    return headers;
}

// Whether a header declares class or struct `type` and names `member` too.
bool Declares(const std::string& type, const std::string& member) {
    const std::regex declaration("\\b(class|struct)\\s+" + type + "\\b[^;]*\\{");
    for (const auto& header : Headers()) {
        const std::string text = ReadText(header);
        if (std::regex_search(text, declaration) && text.find(member) != std::string::npos) return true;
    }
    return false;
}

// The recipes for a screen and a dialog point at real code: every file they name
// in backticks exists, and every `Class::Member` is declared, so a rename that
// leaves the page behind fails here instead of misleading the next reader.
TEST(RecipeFilesTest, TheSceneToolkitPageNamesOnlyCodeThatExists) {
    const std::string page = ReadText(SOURCE / "docs/scene-toolkit.md");
    ASSERT_FALSE(page.empty());
    const std::regex file("`([a-z_]+(/[A-Za-z_]+)+\\.(h|cpp))`");
    int files = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), file), end; it != end; ++it, ++files)
        EXPECT_TRUE(std::filesystem::exists(SOURCE / (*it)[1].str())) << (*it)[1] << " is named but missing";
    const std::regex member("`([A-Z][A-Za-z]+)::([A-Za-z_]+)");
    int members = 0;
    for (std::sregex_iterator it(page.begin(), page.end(), member), end; it != end; ++it, ++members)
        EXPECT_TRUE(Declares((*it)[1], (*it)[2]))
            << (*it)[1] << "::" << (*it)[2] << " is named but not declared";
    EXPECT_GE(files, 10);
    EXPECT_GE(members, 5);
}

}  // namespace
}  // namespace Orvane

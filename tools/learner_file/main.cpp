// Learner files on a data folder, without the app's screens: moves a child's
// learner between installs and lets the tests feed a file of one runtime to
// the other.
//   learner_file list DATA_DIR             one line per learner: id, name, picture (tab-separated)
//   learner_file save DATA_DIR ID FILE     writes the learner file of learner ID
//   learner_file add DATA_DIR FILE         adds a learner from FILE; prints the new id
// The data folder is the app's (its --data-dir); the app must not run on it.
#include "app/AppStartup.h"
#include "learners/Learners.h"
#include "platform/desktop/DesktopServices.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

using namespace Orvane;

constexpr const char* USAGE = "usage: learner_file list DATA_DIR | save DATA_DIR ID FILE | add DATA_DIR FILE";

int Fail(const std::string& message) {
    std::fprintf(stderr, "learner_file: %s\n", message.c_str());
    return 1;
}

int Run(std::string_view command, int argc, char** argv) {
    if (command == "list" && argc == 3) {
        for (const Learner& learner : Learners::All())
            std::printf("%s\t%s\t%s\n", learner.id.c_str(), learner.name.c_str(), learner.picture.c_str());
        return 0;
    }
    if (command == "save" && argc == 5) {
        Result<std::string> file = Learners::Save(argv[3]);
        if (!file) return Fail(file.ErrorMessage());
        std::ofstream out(argv[4], std::ios::binary | std::ios::trunc);
        out << *file;
        out.close();
        return out ? 0 : Fail(std::string("cannot write ") + argv[4]);
    }
    if (command == "add" && argc == 4) {
        std::ifstream in(argv[3], std::ios::binary);
        if (!in) return Fail(std::string("cannot read ") + argv[3]);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Result<std::string> id = Learners::AddFromFile(bytes);
        if (!id) return Fail(id.ErrorMessage());
        std::printf("%s\n", id->c_str());
        return 0;
    }
    std::fprintf(stderr, "%s\n", USAGE);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help") {
        std::printf("%s\n", USAGE);
        return 0;
    }
    if (first.starts_with("-")) {
        std::fprintf(stderr, "learner_file: unknown option %s\n%s\n", argv[1], USAGE);
        return 2;
    }
    if (argc < 3) {
        std::fprintf(stderr, "%s\n", USAGE);
        return 2;
    }
    DesktopOptions options;
    options.dataDir = argv[2];
    options.resourcesDir = ORVANE_RESOURCE_DIR;
    Result<std::unique_ptr<DesktopServices>> services = DesktopServices::Start(options);
    if (!services) return Fail(services.ErrorMessage());
    Learners::Start(AppStartup::DeviceKeys());
    const int status = Run(argv[1], argc, argv);
    Learners::Stop();
    return status;
}

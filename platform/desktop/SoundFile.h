#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Orvane {

// Packaged sound files, checked before a decoder sees them: a decoder trusts
// the sizes a WAV file declares, so a 54-byte file that declares 4 GiB of
// samples would have it allocate them. Only WAV and Ogg files pass (the
// decoder would take other formats by their content), a WAV's chunks must
// lie within the file, and no file is over MAX_FILE_BYTES.
class SoundFile {
public:
    // Twenty times the longest packaged track.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 16 << 20;

    // The file's bytes when they pass Fault; an error naming the file and the fault.
    static Result<std::string> Read(const std::filesystem::path& file);
    // What is wrong with the bytes, or "" when they may go to the decoder.
    static std::string Fault(std::string_view bytes);
};

}  // namespace Orvane

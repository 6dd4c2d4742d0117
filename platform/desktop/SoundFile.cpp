#include "platform/desktop/SoundFile.h"

#include <fstream>

namespace Orvane {
namespace {

std::uint32_t LittleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

Result<std::string> SoundFile::Read(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return Error{file.string() + ": " + error.message()};
    if (size > MAX_FILE_BYTES)
        return Error{file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(MAX_FILE_BYTES) + " a sound may have"};
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!in) return Error{file.string() + ": cannot be read"};
    if (const std::string fault = Fault(bytes); !fault.empty()) return Error{file.string() + ": " + fault};
    return bytes;
}

std::string SoundFile::Fault(std::string_view bytes) {
    // The formats the app packages; the decoder would also take others by their content.
    if (bytes.starts_with("OggS")) return "";  // its decoder reads it as a stream
    if (!bytes.starts_with("RIFF")) return "neither a WAV nor an Ogg file";
    if (bytes.size() < 12 || bytes.substr(8, 4) != "WAVE") return "a RIFF file that is no WAVE";
    if (LittleEndian32(bytes, 4) > bytes.size() - 8) return "the RIFF size runs past the end of the file";
    // Chunks: a four-letter name, a 32-bit size, the data padded to an even length.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint64_t size = LittleEndian32(bytes, at + 4);
        if (size > bytes.size() - at - 8)
            return "the \"" + std::string(bytes.substr(at, 4)) + "\" chunk runs past the end of the file";
        at += 8 + size + (size & 1);
    }
    return "";
}

}  // namespace Orvane

/*
 * Checks sound files from two sides: the packaged ones have to load, and small ones built in
 * memory with false sizes or another format have to be refused with a fixed message. The two
 * helpers assemble a WAV byte by byte, so a test can falsify one size and leave the rest correct.
 */
#include "platform/desktop/SoundFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Orvane {
namespace {

// Lowest byte first, as RIFF stores numbers, whatever the byte order of the machine.
std::string Le32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

// A mono 8-bit WAV of `samples` bytes whose RIFF and data sizes can be told to lie.
std::string Wav(std::string_view samples, std::uint32_t riffSize, std::uint32_t dataSize) {
    // The explicit length of 4 keeps the zero bytes; without it the string would end at the first
    // one.
    const std::string format = Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(8000) + Le32(8000) +
                               std::string("\x01\x00\x08\x00", 4);
    return "RIFF" + Le32(riffSize) + "WAVEfmt " + format + "data" + Le32(dataSize) + std::string(samples);
}

TEST(SoundFileTest, EveryPackagedSoundPasses) {
    int checked = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ORVANE_RESOURCE_DIR) / "sounds")) {
        const Result<std::string> bytes = SoundFile::Read(entry.path());
        EXPECT_TRUE(bytes) << bytes.ErrorMessage();
        ++checked;
    }
    // Guards against a pass with nothing checked, should the folder be empty.
    EXPECT_GT(checked, 10);
}

// What a fuzzer found: 54 bytes that had the decoder allocate 4 GiB.
TEST(SoundFileTest, AWavWhoseSizesRunPastItsEndOrAnotherFormatIsRefused) {
    const std::string samples(8, '\x80');
    // The RIFF size leaves out the first 8 bytes: 44 bytes of headers less 8, plus 8 samples.
    const std::uint32_t riff = 36 + 8;
    EXPECT_EQ(SoundFile::Fault(Wav(samples, riff, 8)), "");
    EXPECT_EQ(SoundFile::Fault(Wav(samples, riff, 0xFFFFFFFFu)),
              "the \"data\" chunk runs past the end of the file");
    EXPECT_EQ(SoundFile::Fault(Wav(samples, 0xFFFFFFF6u, 8)), "the RIFF size runs past the end of the file");
    EXPECT_EQ(SoundFile::Fault("RIFF" + Le32(4) + "AVI "), "a RIFF file that is no WAVE");
    EXPECT_EQ(SoundFile::Fault("OggS and whatever follows"), "") << "Ogg goes to its decoder";
    EXPECT_EQ(SoundFile::Fault("fLaC"), "neither a WAV nor an Ogg file")
        << "the app packages no other format";
}

}  // namespace
}  // namespace Orvane

// A practice record's line as a learner file or another program may bring
// it: a line that reads is a record that writes as one line and reads back
// to itself.
#include "fuzz/FuzzInput.h"
#include "platform/services/PracticeRecordText.h"

#include <cstdlib>

using namespace Orvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Result<PracticeRecord> record = PracticeRecordText::Read(Fuzz::Text(data, size));
    if (!record) return 0;
    const std::string line = PracticeRecordText::Write(*record);
    if (line.find_first_of("\r\n") != std::string::npos) std::abort();
    Result<PracticeRecord> again = PracticeRecordText::Read(line);
    // NaN seconds read back as NaN, which equality cannot confirm.
    if (!again || (*again != *record && PracticeRecordText::Write(*again) != line)) std::abort();
    return 0;
}

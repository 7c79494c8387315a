// The composition file reader. A file it accepts must be written back by the writer into a file
// that reads as the same state; a file it turns away must come with a reason.
#include <cstdint>
#include <string>
#include <string_view>

#include "composition/text_encoding.h"
#include "fuzz/fuzz_check.h"
#include "model/work_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvel::model;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WorkFileRead read = ReadWorkFile(bytes);
    if (!read.state) {
        FUZZ_CHECK(!read.reason.empty());
        FUZZ_CHECK(quorvel::IsValidUtf8(read.reason));
        return 0;
    }
    const std::string written = WorkFileText(*read.state);
    const WorkFileRead again = ReadWorkFile(written);
    FUZZ_CHECK(again.state);
    FUZZ_CHECK(WorkFileText(*again.state) == written);
    return 0;
}

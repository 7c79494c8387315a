#include "shell/cups_status.h"

#include <dlfcn.h>

namespace quorvel::shell {

namespace {

// ipp_status_t: 0x0000 to 0x00ff are the successful answers, 0x0400 and above the errors.
constexpr int kFirstError = 0x0400;

using LastErrorFunction = int (*)();
using LastErrorStringFunction = const char* (*)();

}  // namespace

std::optional<QString> LastCupsRefusal() {
    // Only an already loaded library: RTLD_NOLOAD opens nothing new.
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr) {
        return std::nullopt;
    }
    const auto lastError = reinterpret_cast<LastErrorFunction>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorStringFunction>(dlsym(cups, "cupsLastErrorString"));
    std::optional<QString> refusal;
    if (lastError != nullptr && lastError() >= kFirstError) {
        const char* reason = lastErrorString != nullptr ? lastErrorString() : nullptr;
        refusal = reason != nullptr ? QString::fromLocal8Bit(reason) : QString();
    }
    dlclose(cups);
    return refusal;
}

}  // namespace quorvel::shell

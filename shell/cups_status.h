#pragma once
// Whether CUPS accepted the last job this thread handed to it. Qt's CUPS print engine submits the
// page when painting ends but drops the answer, so a queue that rejects jobs or a job the
// scheduler refuses would vanish without a word. libcups keeps the status of its last request per
// thread; this reads it from the libcups that Qt's CUPS plugin has loaded (nothing is loaded here,
// so the application's start-up stays free of it).

#include <QString>
#include <optional>

namespace quorvel::shell {

// CUPS's own reason when the last request of this thread was refused; no value when it was
// accepted, or when no libcups is loaded (no CUPS printing took place).
std::optional<QString> LastCupsRefusal();

}  // namespace quorvel::shell

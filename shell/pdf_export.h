#pragma once
// The print command's page as a PDF file, for a user without a printer: the window on one A4
// landscape page, laid out as the print command lays out its image, drawn with its texts as text.
// The page is written by the print module (printing.h), loaded at the first export.

#include <QString>
#include <string>

#include "shell/printing.h"

class QWidget;

namespace quorvel::shell {

// Writes `clientArea` to the PDF file `path` (system file name encoding) under a temporary name
// beside it, renamed over it when complete, so that a failure keeps an old file. Our description
// of the failure, or no value.
PrintFailure WriteWindowPdf(QWidget* clientArea, const QString& title, const std::string& path);

}  // namespace quorvel::shell

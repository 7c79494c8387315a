#pragma once
// The application's printers on Qt PrintSupport (CUPS on Linux): the installed printers by device
// name in the platform's order, and the current printer, held for the whole run with its paper
// size and orientation. At start the current printer is the system default.
//
// The printer itself (and with it Qt's CUPS plugin and libcups) is made at the first step that
// needs it; until then the current printer is the system default by name. Part of the print
// module (printing.h).

#include <QString>
#include <QStringList>
#include <memory>

#include "shell/printing.h"

class QImage;
class QRect;
class QSize;
class QPrinter;

namespace quorvel::shell {

// Where a page of `content` size goes in `area`: scaled to fit, proportions kept, at the top-left.
QRect FitToPage(const QSize& content, const QRect& area);

class PrinterService {
  public:
    PrinterService();
    ~PrinterService();
    PrinterService(const PrinterService&) = delete;
    PrinterService& operator=(const PrinterService&) = delete;

    QStringList InstalledPrinters() const;
    QString CurrentPrinterName() const;  // "" when there is none

    PrintFailure MakeCurrent(const QString& deviceName);
    PrintFailure SetPaperA4();
    PrintFailure SetLandscape();
    // Prints `image` as one page, scaled to fit the printable area and keeping its proportions.
    PrintFailure PrintImage(const QImage& image, const QString& jobTitle);

    QPrinter& CurrentPrinter() { return printer(); }

  private:
    QPrinter& printer();

    std::unique_ptr<QPrinter> m_printer;  // null until the first step that prints
};

}  // namespace quorvel::shell

#pragma once
// Printing and the PDF page need Qt Print Support, which is built into a module of its own,
// quorvel-print.so, loaded at the first print or PDF export: the start-up neither loads Qt Print
// Support nor binds its symbols. This header is the whole interface between the program and the
// module: one abstract class and the one function the module exports to make it.
//
// Each step that can fail returns our own description of the failure, or no value on success.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

class QImage;
class QPicture;
class QPrinter;
class QSize;
class QTextEdit;
class QWidget;

namespace quorvel::shell {

using PrintFailure = std::optional<QString>;

class Printing {
  public:
    virtual ~Printing() = default;

    // The installed printers by device name, in the platform's order.
    virtual QStringList InstalledPrinters() const = 0;
    // The current printer, held as long as this object lives; the system default until one is
    // made current. "" when there is none.
    virtual QString CurrentPrinterName() const = 0;
    // The print command on `deviceName`: that printer made current, A4, landscape, then `image`
    // as one page, scaled to fit the printable area and keeping its proportions.
    virtual PrintFailure PrintImageOn(const QString& deviceName, const QImage& image,
                                      const QString& jobTitle) = 0;
    // `page`, recorded from a widget of `size`, as one A4 landscape page of the PDF file `path`,
    // laid out as the print command lays out its image. The reason when it fails.
    virtual std::optional<std::string> WritePdfPage(const QPicture& page, const QSize& size,
                                                    const QString& title, const QString& path) = 0;
    // The standard print dialog for `printer` (or for a printer of its own named `docName` when
    // null), then the selection of `text`, or all of it when nothing is selected. A cancelled
    // dialog prints nothing.
    virtual void PrintRichText(QTextEdit& text, QPrinter* printer, const QString& docName,
                               QWidget* parent) = 0;
};

// A new Printing of the module, which the first call loads (it stays loaded for the rest of the
// run). Null when the module cannot be loaded; `failure` says why then.
std::unique_ptr<Printing> NewPrinting(QString& failure);

// Where the module is looked for, in this order: beside the program (the build folder), then
// where the install puts it, relative to the program's folder.
QStringList PrintingModuleCandidates(const QString& programFolder);

}  // namespace quorvel::shell

// The module's one exported function: a new Printing, owned by the caller.
extern "C" quorvel::shell::Printing* QuorvelNewPrinting();

// The print module, quorvel-print.so: Printing on Qt Print Support (printing.h).

#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

#include "shell/printer_service.h"
#include "shell/printing.h"

namespace quorvel::shell {

namespace {

class ModulePrinting final : public Printing {
  public:
    QStringList InstalledPrinters() const override { return m_printers.InstalledPrinters(); }

    QString CurrentPrinterName() const override { return m_printers.CurrentPrinterName(); }

    PrintFailure PrintImageOn(const QString& deviceName, const QImage& image,
                              const QString& jobTitle) override {
        if (auto failure = m_printers.MakeCurrent(deviceName)) {
            return failure;
        }
        if (auto failure = m_printers.SetPaperA4()) {
            return failure;
        }
        if (auto failure = m_printers.SetLandscape()) {
            return failure;
        }
        return m_printers.PrintImage(image, jobTitle);
    }

    std::optional<std::string> WritePdfPage(const QPicture& page, const QSize& size,
                                            const QString& title, const QString& path) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(title);
        printer.setCreator(title);
        QPainter painter;
        if (!painter.begin(&printer)) {
            return "PDF ファイルを作れませんでした。";
        }
        // As the print command lays out the window's image: fitted to the printable area from
        // its top-left corner, keeping the proportions. A picture plays at the device's
        // resolution by itself, so only the fitting is left to scale.
        const QRect target = FitToPage(size, painter.viewport());
        const double played = double(printer.logicalDpiX()) / page.logicalDpiX();
        painter.translate(target.topLeft());
        painter.scale(double(target.width()) / size.width() / played,
                      double(target.height()) / size.height() / played);
        painter.drawPicture(0, 0, page);
        if (!painter.end()) {
            return "PDF ファイルを書き終えられませんでした。";
        }
        return std::nullopt;
    }

    void PrintRichText(QTextEdit& text, QPrinter* printer, const QString& docName,
                       QWidget* parent) override {
        std::optional<QPrinter> own;
        if (printer == nullptr) {
            printer = &own.emplace(QPrinter::HighResolution);
            printer->setDocName(docName);
        }
        const bool selected = text.textCursor().hasSelection();
        QPrintDialog dialog(printer, parent);
        if (selected) {
            dialog.setOption(QAbstractPrintDialog::PrintSelection);
        }
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        // The dialog writes its own print range on acceptance; the selection decides it here.
        printer->setPrintRange(selected ? QPrinter::Selection : QPrinter::AllPages);
        text.print(printer);
    }

  private:
    PrinterService m_printers;
};

}  // namespace

}  // namespace quorvel::shell

extern "C" Q_DECL_EXPORT quorvel::shell::Printing* QuorvelNewPrinting() {
    return new quorvel::shell::ModulePrinting;
}

#include "shell/pdf_export.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QWidget>

#include "platform/platform.h"

namespace quorvel::shell {

PrintFailure WriteWindowPdf(QWidget* clientArea, const QString& title, const std::string& path) {
    // Qt renders a widget straight onto a printer through a bitmap; recorded as a picture first,
    // the page keeps its lines and texts as drawing commands.
    QPicture page;
    QPainter recorder(&page);
    clientArea->render(&recorder, QPoint(), QRegion(),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    recorder.end();

    const auto reason = WriteFileReplacing(
        path, [&](int, const std::string& temporaryPath) -> std::optional<std::string> {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(QFile::decodeName(temporaryPath.c_str()));
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageOrientation(QPageLayout::Landscape);
            printer.setDocName(title);
            printer.setCreator(title);
            QPainter painter;
            if (!painter.begin(&printer)) {
                return "PDF ファイルを作れませんでした。";
            }
            // As the print command lays out the window's image: fitted to the printable area
            // from its top-left corner, keeping the proportions. A picture plays at the device's
            // resolution by itself, so only the fitting is left to scale.
            const QRect target = FitToPage(clientArea->size(), painter.viewport());
            const double played = double(printer.logicalDpiX()) / page.logicalDpiX();
            painter.translate(target.topLeft());
            painter.scale(double(target.width()) / clientArea->width() / played,
                          double(target.height()) / clientArea->height() / played);
            painter.drawPicture(0, 0, page);
            if (!painter.end()) {
                return "PDF ファイルを書き終えられませんでした。";
            }
            return std::nullopt;
        });
    if (!reason) {
        return std::nullopt;
    }
    return QStringLiteral("「%1」に PDF を書き込めませんでした。")
               .arg(QFile::decodeName(path.c_str())) +
           QLatin1Char('\n') + QString::fromStdString(*reason);
}

}  // namespace quorvel::shell

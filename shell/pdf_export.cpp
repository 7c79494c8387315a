#include "shell/pdf_export.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include "platform/platform.h"

namespace quorvel::shell {

PrintFailure WriteWindowPdf(QWidget* clientArea, const QString& title, const std::string& path) {
    QString failure;
    const auto reason = WriteFileReplacing(path, [&](const std::string& temporaryPath) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QFile::decodeName(temporaryPath.c_str()));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setDocName(title);
        printer.setCreator(title);
        QPainter painter;
        if (!painter.begin(&printer)) {
            failure = QStringLiteral("PDF ファイルを作れませんでした。");
            return std::optional<std::string>(failure.toStdString());
        }
        // As the print command lays out the window's image: fitted to the printable area from
        // its top-left corner, keeping the proportions.
        const QRect target = FitToPage(clientArea->size(), painter.viewport());
        painter.translate(target.topLeft());
        painter.scale(double(target.width()) / clientArea->width(),
                      double(target.height()) / clientArea->height());
        clientArea->render(&painter, QPoint(), QRegion(),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
        if (!painter.end()) {
            failure = QStringLiteral("PDF ファイルを書き終えられませんでした。");
            return std::optional<std::string>(failure.toStdString());
        }
        return std::optional<std::string>();
    });
    if (!reason) {
        return std::nullopt;
    }
    return QStringLiteral("「%1」に PDF を書き込めませんでした。").arg(QFile::decodeName(path.c_str())) +
           QLatin1Char('\n') + QString::fromStdString(*reason);
}

}  // namespace quorvel::shell

#include "shell/pdf_export.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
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
            QString failure;
            const std::unique_ptr<Printing> printing = NewPrinting(failure);
            if (!printing) {
                return failure.toStdString();
            }
            return printing->WritePdfPage(page, clientArea->size(), title,
                                          QFile::decodeName(temporaryPath.c_str()));
        });
    if (!reason) {
        return std::nullopt;
    }
    return QStringLiteral("「%1」に PDF を書き込めませんでした。")
               .arg(QFile::decodeName(path.c_str())) +
           QLatin1Char('\n') + QString::fromStdString(*reason);
}

}  // namespace quorvel::shell

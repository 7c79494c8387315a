/*
 * Takes one QPrinter through choosing a device, setting up the page and printing an image. The
 * steps share that printer, so what one sets holds for the next, and PrintImage prints with
 * whatever device, paper and orientation were set before it. A step that fails returns a text for
 * the user and leaves the earlier settings as they are.
 */
#include "shell/printer_service.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "shell/cups_status.h"

namespace quorvel::shell {

namespace {

QString Quoted(const QString& deviceName) {
    return QStringLiteral("「%1」").arg(deviceName);
}

}  // namespace

// The tighter side decides the scale: content of 1000 x 500 in an area of 2000 x 2000 becomes 2000
// x 1000, and the lower half of the area stays empty.
QRect FitToPage(const QSize& content, const QRect& area) {
    return QRect(area.topLeft(), content.scaled(area.size(), Qt::KeepAspectRatio));
}

PrinterService::PrinterService() = default;

// Defined here because the header only declares QPrinter, and the unique_ptr needs the complete
// type to delete it.
PrinterService::~PrinterService() = default;

QStringList PrinterService::InstalledPrinters() const {
    return QPrinterInfo::availablePrinterNames();
}

QString PrinterService::CurrentPrinterName() const {
    return m_printer ? m_printer->printerName() : QPrinterInfo::defaultPrinterName();
}

QPrinter& PrinterService::printer() {
    if (!m_printer) {
        m_printer =
            std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    }
    return *m_printer;
}

PrintFailure PrinterService::MakeCurrent(const QString& deviceName) {
    QPrinter& current = printer();
    current.setPrinterName(deviceName);
    // setPrinterName returns nothing, and Qt keeps the old printer for a name it does not know, so
    // the name is read back to see whether the change took.
    if (current.printerName() != deviceName || !current.isValid()) {
        return QStringLiteral("プリンタ%1を使用できません。").arg(Quoted(deviceName));
    }
    return std::nullopt;
}

PrintFailure PrinterService::SetPaperA4() {
    QPrinter& current = printer();
    if (!current.setPageSize(QPageSize(QPageSize::A4)) ||
        current.pageLayout().pageSize().id() != QPageSize::A4) {
        return QStringLiteral("プリンタ%1を用紙サイズ A4 に設定できません。")
            .arg(Quoted(CurrentPrinterName()));
    }
    return std::nullopt;
}

PrintFailure PrinterService::SetLandscape() {
    if (!printer().setPageOrientation(QPageLayout::Landscape)) {
        return QStringLiteral("プリンタ%1を横向きに設定できません。")
            .arg(Quoted(CurrentPrinterName()));
    }
    return std::nullopt;
}

PrintFailure PrinterService::PrintImage(const QImage& image, const QString& jobTitle) {
    if (image.isNull()) {
        return QStringLiteral("印刷する画面の画像を作れませんでした。");
    }
    QPrinter& current = printer();
    current.setDocName(jobTitle);
    current.setFullPage(false);  // the painter's origin is the top-left of the printable area
    QPainter painter;
    if (!painter.begin(&current)) {
        return QStringLiteral(
                   "プリンタ%1への印刷を開始できませんでした（印刷ジョブを作れません）。")
            .arg(Quoted(CurrentPrinterName()));
    }
    const QRect target = FitToPage(image.size(), painter.viewport());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    // end() must come before the checks below: it finishes the job, and errors may show only then.
    if (!painter.end() || current.printerState() == QPrinter::Error) {
        return QStringLiteral("プリンタ%1への印刷を完了できませんでした。")
            .arg(Quoted(CurrentPrinterName()));
    }
    // Painting has ended with the page handed to CUPS; whether CUPS took it is asked here.
    if (const auto refusal = LastCupsRefusal()) {
        QString text = QStringLiteral("プリンタ%1が印刷ジョブを受け付けませんでした")
                           .arg(Quoted(CurrentPrinterName()));
        // A refusal without a reason still counts as a failure; only the brackets are left out.
        if (!refusal->isEmpty()) {
            text += QStringLiteral("（%1）").arg(*refusal);
        }
        return text + QStringLiteral("。");
    }
    return std::nullopt;
}

}  // namespace quorvel::shell

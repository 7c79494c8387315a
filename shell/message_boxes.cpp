/*
 * Shows modal message boxes with one OK button, each call returning only once the user has closed
 * the box. Messages and warnings share one helper and differ just in the icon, while the print
 * error builds its own box.
 */
#include "shell/message_boxes.h"

#include <QMessageBox>

#include "shapes/shape_result.h"

namespace quorvel::shell {

namespace {

void Show(QWidget* parent, QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, QString::fromUtf8(kApplicationTitle), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    // Left to its default, Qt guesses the format, and a text that looks like HTML would be
    // rendered as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const std::string& text) {
    Show(parent, QMessageBox::NoIcon, text);
}

void ShowWarning(QWidget* parent, const std::string& text) {
    Show(parent, QMessageBox::Warning, text);
}

void ShowPrintError(QWidget* parent, const QString& description) {
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("印刷エラー"),
        QStringLiteral("印刷処理でエラーが発生しました。") + QLatin1Char('\n') + description,
        QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printErrorBox"));
    box.exec();
}

}  // namespace quorvel::shell

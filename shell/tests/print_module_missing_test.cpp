// Printing when the print module cannot be found: this test runs from a folder of its own, with no
// quorvel-print.so beside it nor where an install puts it. Each command that prints says so in
// the print error box (the PDF export through its failure text) instead of printing or crashing.

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "shell/help_form.h"
#include "shell/pdf_export.h"
#include "shell/tests/modal_watcher.h"
#include "shell/window_commands.h"
#include "test_window.h"

using quorvel::shell::testing::ModalWatcher;

namespace {

const QString kNoModule = QStringLiteral("印刷機能（quorvel-print.so）を読み込めませんでした。");

}  // namespace

class PrintModuleMissingTest : public QObject {
    Q_OBJECT

  private slots:
    void commandsShowThePrintError_data();
    void commandsShowThePrintError();
    void pdfExportFailsWithoutAFile();
};

void PrintModuleMissingTest::commandsShowThePrintError_data() {
    QTest::addColumn<bool>("manual");
    QTest::newRow("print command") << false;
    QTest::newRow("manual's print menu") << true;
}

void PrintModuleMissingTest::commandsShowThePrintError() {
    QFETCH(bool, manual);
    auto window = quorvel::shell::testing::MakeTestWindow();
    quorvel::shell::WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    QString title;
    QStringList lines;
    // Only the error box: no printer choice, no print dialog before it.
    driver.expect(QStringLiteral("printErrorBox"), [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        lines = box->text().split(QLatin1Char('\n'));
        box->button(QMessageBox::Ok)->click();
    });
    if (manual) {
        quorvel::shell::HelpForm form;
        form.PrintManual();
    } else {
        commands.PrintMainWindow();
    }
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(title, QStringLiteral("印刷エラー"));
    QCOMPARE(lines.value(0), QStringLiteral("印刷処理でエラーが発生しました。"));
    QCOMPARE(lines.value(1), kNoModule);
}

void PrintModuleMissingTest::pdfExportFailsWithoutAFile() {
    auto window = quorvel::shell::testing::MakeTestWindow();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("window.pdf"));
    const auto failure = quorvel::shell::WriteWindowPdf(
        window.clientArea, window.main->windowTitle(), QFile::encodeName(path).toStdString());
    QVERIFY(failure.has_value());
    const QStringList lines = failure->split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("「%1」に PDF を書き込めませんでした。").arg(path));
    QCOMPARE(lines.value(1), kNoModule);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());  // nor a temporary file
}

QTEST_MAIN(PrintModuleMissingTest)
#include "print_module_missing_test.moc"

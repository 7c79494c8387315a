// The print command when the platform lists no printer: run with CUPS_SERVER pointing at a
// server that does not exist. The dialog is empty, and OK prints nothing and shows nothing.

#include <QComboBox>
#include <QDir>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "shell/tests/modal_watcher.h"
#include "shell/window_commands.h"
#include "test_window.h"

class PrintNoPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void okWithEmptyListDoesNothing();
};

void PrintNoPrinterTest::okWithEmptyListDoesNothing() {
    QVERIFY2(
        QPrinterInfo::availablePrinterNames().isEmpty(),
        "a printer is listed; this test needs CUPS_SERVER set to a server that does not exist");
    // Qt prints to a PDF file when it has no printer; none may appear in the working folder.
    QTemporaryDir folder;
    QVERIFY(QDir::setCurrent(folder.path()));

    auto window = quorvel::shell::testing::MakeTestWindow();
    quorvel::shell::WindowCommands commands(window.main.get(), window.clientArea);
    quorvel::shell::testing::ModalWatcher driver;
    int entries = -1;
    int chosen = 0;
    driver.expect(QStringLiteral("frmSelectPrinter"), [&](QWidget* modal) {
        auto* combo = modal->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        entries = combo->count();
        chosen = combo->currentIndex();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    // The dialog and any message after it are modal: they have come and gone when this returns.
    commands.PrintMainWindow();
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(entries, 0);
    QCOMPARE(chosen, -1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(PrintNoPrinterTest)
#include "print_no_printer_test.moc"

// Printing the main window against a real CUPS scheduler with two cups-pdf queues, PDF (the
// default, A4) and PDF2, started by cups_fixture.sh on its own socket (CUPS_SERVER);
// QUORVEL_CUPS_STATE names its folder.

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "shell/tests/modal_watcher.h"
#include "shell/window_commands.h"
#include "test_window.h"

using quorvel::shell::WindowCommands;
using quorvel::shell::testing::ModalWatcher;

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns -1 when the program does not start, does not end within 30 seconds or crashes, so a
// comparison with 0 fails in these cases too.
int RunStatus(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30'000) || process.exitStatus() != QProcess::NormalExit) {
        return -1;
    }
    return process.exitCode();
}

// The paths are full ones, so that a result can go straight to pdfinfo, and they form a set, so
// that an earlier listing can be subtracted. A folder that does not exist gives an empty set.
QSet<QString> FilesIn(const QString& folder, const QString& pattern) {
    QSet<QString> files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({pattern}, QDir::Files)) {
        files.insert(dir.filePath(name));
    }
    return files;
}

// What the dialog showed.
struct DialogSeen {
    QString title;
    QStringList entries;
    QString chosen;
    // Starts as true, so that a dialog that never appeared, or one without the combo box, fails
    // the check that the list is fixed.
    bool editable = true;
};

// Must run while the dialog is still open, before the handler ends it. Without a cboPrinter the
// lists stay empty, and the test fails on its comparisons instead of on a null pointer.
DialogSeen Inspect(QWidget* modal) {
    auto* combo = modal->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
    DialogSeen seen{modal->windowTitle(), {}, {}, true};
    if (combo) {
        for (int i = 0; i < combo->count(); ++i) {
            seen.entries << combo->itemText(i);
        }
        // An index of -1 means that nothing is chosen; it is recorded as an empty name.
        seen.chosen = combo->currentIndex() < 0 ? QString() : combo->currentText();
        seen.editable = combo->isEditable();
    }
    return seen;
}

// findText() compares the whole text and its case by default, so "PDF" does not pick "PDF2". A
// name that is not listed gives -1, which clears the choice.
void Choose(QWidget* modal, const QString& printer) {
    auto* combo = modal->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
    combo->setCurrentIndex(combo->findText(printer));
}

// Enter presses the default button, cmdOk.
void PressEnter(QWidget* modal) {
    QTest::keyClick(modal, Qt::Key_Return);
}

// The newline ends the number: without it, a document of 10 or 12 pages would match as well. The "
// +" takes up the padding pdfinfo puts before its values.
QRegularExpression OnePage() {
    return QRegularExpression(QStringLiteral("Pages: +1\n"));
}

// A pixel counts as inked when its grey value is below 230, so faint shades near white are left
// out. The window's panels are well below that: qGray gives 151 for #ff8000, 39 for #0000ff and 84
// for #008080.
int NonWhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 230) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace

class PrintWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    // Qt Test calls this before every test function, and before each data row of
    // cancelPrintsNothing.
    void init();
    void dialogListsQueuesAndChoosesDefault();
    void okPrintsOneA4LandscapePage();
    void nextDialogChoosesPrinterUsedLast();
    void cancelPrintsNothing_data();
    void cancelPrintsNothing();
    void printFailureShowsError();
    void rejectingQueueShowsError();

  private:
    // Runs the print command; `act` handles the printer dialog after recording what it showed.
    DialogSeen PrintWith(WindowCommands& commands, ModalWatcher& driver,
                         const std::function<void(QWidget*)>& act);
    QStringList WaitForNewOutput(const QSet<QString>& before);
    void VerifyNothingPrinted();

    QString m_skipReason;
    QString m_out;
    QString m_spool;  // the scheduler's own spool: the documents Qt handed to it
    // The two listings made in init(); a test finds its own files by subtracting them from a new
    // listing.
    QSet<QString> m_outBefore;
    QSet<QString> m_spoolBefore;
};

// A missing QUORVEL_CUPS_STATE is a failure, and Qt Test then runs none of the test functions. A
// skip-reason file in that folder instead makes init() skip them with its text; a file that is
// empty after trimming skips nothing.
void PrintWindowTest::initTestCase() {
    const QString state = qEnvironmentVariable("QUORVEL_CUPS_STATE");
    QVERIFY2(!state.isEmpty(), "QUORVEL_CUPS_STATE is not set; run through ctest");
    QFile reason(state + QStringLiteral("/skip-reason"));
    if (reason.open(QIODevice::ReadOnly)) {
        m_skipReason = QString::fromUtf8(reason.readAll()).trimmed();
    }
    m_out = state + QStringLiteral("/out");
    m_spool = state + QStringLiteral("/spool");
}

void PrintWindowTest::init() {
    if (!m_skipReason.isEmpty()) {
        QSKIP(qPrintable(QStringLiteral("no CUPS server for the printing tests: ") + m_skipReason));
    }
    m_outBefore = FilesIn(m_out, QStringLiteral("*.pdf"));
    m_spoolBefore = FilesIn(m_spool, QStringLiteral("d*"));
}

// The handler writes to the local `seen` by reference. That works because PrintMainWindow()
// returns only after the dialog has closed. If no dialog appears, `seen` keeps its defaults, and
// the unmet expectation shows up at the next QUORVEL_VERIFY_MODALS.
DialogSeen PrintWindowTest::PrintWith(WindowCommands& commands, ModalWatcher& driver,
                                      const std::function<void(QWidget*)>& act) {
    DialogSeen seen;
    driver.expect(QStringLiteral("frmSelectPrinter"), [&seen, act](QWidget* modal) {
        seen = Inspect(modal);
        act(modal);
    });
    commands.PrintMainWindow();
    return seen;
}

// Looks every 100 ms, at most 150 times, so it gives up after about 15 seconds and then returns an
// empty list. Callers check the size, which catches both a missing file and a surplus one.
QStringList PrintWindowTest::WaitForNewOutput(const QSet<QString>& before) {
    QSet<QString> added;
    for (int i = 0; i < 150 && added.isEmpty(); ++i) {
        QTest::qWait(100);
        added = FilesIn(m_out, QStringLiteral("*.pdf")) - before;
    }
    QTest::qWait(300);  // cups-pdf renames the file into place when it is complete
    // Listed anew because names may have changed during the pause; a second file that arrived
    // meanwhile is counted too.
    added = FilesIn(m_out, QStringLiteral("*.pdf")) - before;
    return added.values();
}

// Right after the print command: a job it sent is in the scheduler's spool by the time the
// command returns, long before its PDF file appears.
void PrintWindowTest::VerifyNothingPrinted() {
    // A failed QCOMPARE returns from this helper only, not from the test that called it, so the
    // tests call it as their last step.
    QCOMPARE(FilesIn(m_spool, QStringLiteral("d*")) - m_spoolBefore, QSet<QString>());
    QCOMPARE(FilesIn(m_out, QStringLiteral("*.pdf")) - m_outBefore, QSet<QString>());
}

// Nothing has been printed with this WindowCommands yet, so the dialog has to start on the
// scheduler's default queue, PDF. Esc ends it without a job.
void PrintWindowTest::dialogListsQueuesAndChoosesDefault() {
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    const DialogSeen seen =
        PrintWith(commands, driver, [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(seen.title, QStringLiteral("プリンタの選択"));
    QCOMPARE(seen.entries, QStringList({QStringLiteral("PDF"), QStringLiteral("PDF2")}));
    QCOMPARE(seen.chosen, QStringLiteral("PDF"));
    QVERIFY(!seen.editable);
}

void PrintWindowTest::okPrintsOneA4LandscapePage() {
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    // Enter without touching the list, so the job goes to the queue the dialog chose by itself.
    PrintWith(commands, driver, PressEnter);
    QUORVEL_VERIFY_MODALS(driver);

    // Waiting for the PDF file also keeps it from turning up during a later test, after that
    // test's init() has made its listing.
    const QStringList printed = WaitForNewOutput(m_outBefore);
    QCOMPARE(printed.size(), 1);
    QVERIFY2(Run(QStringLiteral("pdfinfo"), {printed[0]}).contains(OnePage()),
             "the job is not one page");

    // The document Qt handed to CUPS carries the page as printed: A4 turned to landscape.
    const QStringList jobFiles = (FilesIn(m_spool, QStringLiteral("d*")) - m_spoolBefore).values();
    QCOMPARE(jobFiles.size(), 1);
    const QString jobInfo = Run(QStringLiteral("pdfinfo"), {jobFiles[0]});
    // A4 is 297 x 210 mm. At 72 points to 25.4 mm that is 841.9 x 595.3, rounded 842 x 595; a
    // portrait page would have the two numbers the other way round.
    QVERIFY2(jobInfo.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts"))),
             qPrintable(jobInfo));
    QVERIFY2(jobInfo.contains(OnePage()), qPrintable(jobInfo));

    // Not blank: the panels of the window show on the sheet Qt handed to CUPS. (The queue's own
    // re-rendering through Ghostscript once came out white on a loaded machine; what the program
    // printed is this document.) The raster goes to this run's own folder.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString raster = scratch.filePath(QStringLiteral("page"));
    // With -singlefile pdftoppm adds no page number, so the picture is exactly `raster` plus
    // ".png". At 20 dpi the sheet is about 234 x 165 pixels (842 * 20 / 72 = 234), which is enough
    // to count inked pixels and quick to scan.
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), jobFiles[0], raster});
    const QImage page(raster + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    const int inked = NonWhitePixels(page);
    // The panels cover 3 * 300 * 600 = 540,000 of the window's 711,200 pixels, about three
    // quarters. A tenth of the sheet, some 3,900 of 38,600 pixels, leaves room for margins and
    // scaling, yet a blank page fails.
    QVERIFY2(inked > page.width() * page.height() / 10,
             qPrintable(QStringLiteral("only %1 inked pixels").arg(inked)));
}

// Both commands must go through the same WindowCommands: the other tests create a new one and
// still expect PDF at first, so the printer used last is not carried from one object to the next.
void PrintWindowTest::nextDialogChoosesPrinterUsedLast() {
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    PrintWith(commands, driver, [](QWidget* modal) {
        Choose(modal, QStringLiteral("PDF2"));
        PressEnter(modal);
    });
    // The first job has to finish here, or its PDF file could appear after the next test's listing
    // and be taken for that test's output.
    QCOMPARE(WaitForNewOutput(m_outBefore).size(), 1);
    const DialogSeen next =
        PrintWith(commands, driver, [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(next.entries, QStringList({QStringLiteral("PDF"), QStringLiteral("PDF2")}));
    QCOMPARE(next.chosen, QStringLiteral("PDF2"));
}

void PrintWindowTest::cancelPrintsNothing_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("cmdCancel") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("close box") << 2;
}

// Each row first moves the choice to PDF2 and then ends the dialog in its own way: 0 clicks
// cmdCancel, 1 presses Esc, and 2 closes the window. The second dialog shows which printer is
// current after that.
void PrintWindowTest::cancelPrintsNothing() {
    QFETCH(int, way);
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    // Choosing PDF2 and then cancelling must leave PDF the current printer.
    PrintWith(commands, driver, [way](QWidget* modal) {
        Choose(modal, QStringLiteral("PDF2"));
        if (way == 0) {
            modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        } else if (way == 1) {
            QTest::keyClick(modal, Qt::Key_Escape);
        } else {
            modal->close();
        }
    });
    const DialogSeen next =
        PrintWith(commands, driver, [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(next.chosen, QStringLiteral("PDF"));
    VerifyNothingPrinted();
}

void PrintWindowTest::printFailureShowsError() {
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    // Without its temporary folder the job file cannot be made, so painting cannot begin.
    const QByteArray tmpdir = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/nonexistent-quorvel-tmp");
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    // Handlers are used up in the order they were queued: first the printer dialog, then the error
    // box. Both have to be in place before the command starts, as it does not return between the
    // two.
    driver.expect(QStringLiteral("frmSelectPrinter"), PressEnter);
    driver.expect(QStringLiteral("QMessageBox"), [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        icon = box->icon();
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        box->accept();
    });
    commands.PrintMainWindow();
    // TMPDIR is put back before the first check, because a failed check leaves the function at
    // once and the later tests would then run without a temporary folder. A null array means the
    // variable was not set, so it is removed again rather than set to empty.
    if (tmpdir.isNull()) {
        qunsetenv("TMPDIR");
    } else {
        qputenv("TMPDIR", tmpdir);
    }
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(title, QStringLiteral("印刷エラー"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("印刷処理でエラーが発生しました。"));
    // The second line gives the cause: it has to name the queue, PDF, and say that printing could
    // not be started.
    QVERIFY2(lines[1].contains(QStringLiteral("「PDF」")) &&
                 lines[1].contains(QStringLiteral("開始できませんでした")),
             qPrintable(lines[1]));

    // A cancel in the next command prints nothing.
    PrintWith(commands, driver, [](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QUORVEL_VERIFY_MODALS(driver);
    VerifyNothingPrinted();
}

// A queue that rejects jobs (cupsreject): CUPS refuses the job Qt hands to it, and the command says
// so in the print error box instead of letting the page vanish. Nothing is printed.
void PrintWindowTest::rejectingQueueShowsError() {
    QCOMPARE(
        RunStatus(QStringLiteral("cupsreject"),
                  {QStringLiteral("-r"), QStringLiteral("out of paper"), QStringLiteral("PDF2")}),
        0);
    struct Accept {
        // The destructor opens the queue again however the test ends, also after a failed check.
        // Otherwise PDF2 would go on refusing jobs after this test.
        ~Accept() { RunStatus(QStringLiteral("cupsaccept"), {QStringLiteral("PDF2")}); }
    } acceptAgain;
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    QString title;
    QString text;
    driver.expect(QStringLiteral("frmSelectPrinter"), [](QWidget* modal) {
        Choose(modal, QStringLiteral("PDF2"));
        PressEnter(modal);
    });
    // The box must come second, after the printer dialog has been accepted: the refusal is known
    // only once the job has been handed over.
    driver.expect(QStringLiteral("QMessageBox"), [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    commands.PrintMainWindow();
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(title, QStringLiteral("印刷エラー"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("印刷処理でエラーが発生しました。"));
    QVERIFY2(lines[1].startsWith(
                 QStringLiteral("プリンタ「PDF2」が印刷ジョブを受け付けませんでした（")) &&
                 lines[1].contains(QStringLiteral("PDF2")),
             qPrintable(lines[1]));
    VerifyNothingPrinted();
}

QTEST_MAIN(PrintWindowTest)
#include "print_window_test.moc"

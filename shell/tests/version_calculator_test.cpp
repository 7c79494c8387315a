// The version window's texts, Enter and Esc; the calculator launch against a PATH holding fake
// calculators that record each start, and the warning when none is found.

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "shell/calculator_launcher.h"
#include "shell/tests/modal_watcher.h"
#include "shell/window_commands.h"
#include "test_window.h"

using quorvel::shell::WindowCommands;
using quorvel::shell::testing::ModalWatcher;

namespace {

// Drives the version window and the calculator launch through WindowCommands, with a ModalWatcher
// answering the windows they open. For the launches PATH is narrowed to one temporary folder, so
// installed calculators are out of reach and only the fakes, or nothing, can be found. The fakes
// run as separate processes, so the test learns of their starts from a record file that it polls.
QString LabelText(QWidget* modal, const QString& name) {
    auto* label = modal->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<no %1>").arg(name);
}

// A fake calculator `name` in `folder` that appends its name to `record` when it runs.
void WriteFakeCalculator(const QString& folder, const QString& name, const QString& record) {
    QFile script(folder + QLatin1Char('/') + name);
    QVERIFY(script.open(QIODevice::WriteOnly));
    // The script needs nothing from the narrowed PATH: /bin/sh is an absolute path and echo is
    // built into the shell. Each run appends one line, such as "kcalc", so repeated starts can be
    // counted.
    script.write(QStringLiteral("#!/bin/sh\necho %1 >> '%2'\n").arg(name, record).toUtf8());
    // Closing writes out the buffered text, and Linux refuses to execute a file that is still open
    // for writing.
    script.close();
    QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// Before the first fake has run there is no record file, which counts as no runs. Skipping empty
// parts drops the piece after the last newline, so "kcalc\nkcalc\n" gives two entries, not three.
QStringList RecordedRuns(const QString& record) {
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Sets PATH for one test and puts the old value back afterwards.
class ScopedPath {
  public:
    explicit ScopedPath(const QString& path) : m_old(qgetenv("PATH")) {
        qputenv("PATH", path.toLocal8Bit());
    }
    // Runs on each way out of the test, also when a check fails, so that the following tests find
    // the usual programs again.
    ~ScopedPath() { qputenv("PATH", m_old); }

  private:
    QByteArray m_old;
};

}  // namespace

class VersionCalculatorTest : public QObject {
    Q_OBJECT

  private slots:
    void versionWindowTextsAndKeys_data();
    void versionWindowTextsAndKeys();
    void calculatorStartsOncePerPress();
    void warnsWhenNoCalculatorFound();
};

void VersionCalculatorTest::versionWindowTextsAndKeys_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

void VersionCalculatorTest::versionWindowTextsAndKeys() {
    QFETCH(int, key);
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    QString caption, title, description, address;
    bool okIsDefault = false;
    bool fixedSize = false;
    Qt::WindowFlags flags;
    // The handler copies what it needs before it presses the key, and the comparisons wait until
    // the window has closed. A failed check in here would leave only the handler, with the window
    // still open.
    driver.expect(QStringLiteral("AboutForm"), [&](QWidget* modal) {
        caption = modal->windowTitle();
        title = LabelText(modal, QStringLiteral("lblTitle"));
        description = LabelText(modal, QStringLiteral("lblDescription(0)"));
        address = LabelText(modal, QStringLiteral("lblDescription(1)"));
        auto* ok = modal->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        okIsDefault = ok && ok->isDefault();
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        fixedSize = modal->minimumSize() == modal->maximumSize();
        flags = modal->windowFlags();
        QTest::keyClick(modal, Qt::Key(key));
    });
    commands.ShowVersion();  // returns once the key has closed it
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(caption, QStringLiteral("Quorvel（簡易版）のﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(title, QStringLiteral("Quorvel（簡易版） Ver.1.2.0"));
    QCOMPARE(description, QStringLiteral("体積・表面積・重量・モジュラス計算ソフト"));
    QVERIFY2(address.startsWith(QStringLiteral("https://")), qPrintable(address));
    QVERIFY(okIsDefault);
    QVERIFY(fixedSize);
    // Neither button may be there: the combined mask is non-zero as soon as one of the two flags
    // is set.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void VersionCalculatorTest::calculatorStartsOncePerPress() {
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("runs.txt"));
    // kcalc comes before xcalc in the list, so it is the one started.
    WriteFakeCalculator(bin.path(), QStringLiteral("xcalc"), record);
    // Both fakes are present, and kcalc is written last, so the record shows which of them the
    // launcher prefers when it has a choice.
    WriteFakeCalculator(bin.path(), QStringLiteral("kcalc"), record);
    ScopedPath path(bin.path());
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    // No modal is expected in this test, so a warning from either launch is reported by
    // QUORVEL_VERIFY_MODALS.
    commands.LaunchCalculator();
    commands.LaunchCalculator();
    // The fakes may still be running when the launches have returned, so the record is polled for
    // up to 10 seconds until it holds two lines.
    QTRY_COMPARE_WITH_TIMEOUT(RecordedRuns(record).size(), 2, 10'000);
    // The poll stops at the second line; this pause gives a surplus start time to be recorded, and
    // the last comparison would then see three.
    QTest::qWait(200);
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(RecordedRuns(record), QStringList({QStringLiteral("kcalc"), QStringLiteral("kcalc")}));
}

void VersionCalculatorTest::warnsWhenNoCalculatorFound() {
    QTemporaryDir empty;
    // The folder exists but holds no programs, so the search fails even on a machine with a
    // calculator installed.
    ScopedPath path(empty.path());
    auto window = quorvel::shell::testing::MakeTestWindow();
    WindowCommands commands(window.main.get(), window.clientArea);
    ModalWatcher driver;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    driver.expect(QStringLiteral("QMessageBox"), [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        text = box->text();
        icon = box->icon();
        box->accept();
    });
    commands.LaunchCalculator();
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(icon, QMessageBox::Warning);
    // The programs looked for, one a line, so that none is broken across two lines.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Two lines come before the list, so n programs make n + 2 lines. The names from the third
    // line on must be those of DesktopCalculators(), in the same order.
    QCOMPARE(lines.size(), 2 + quorvel::shell::DesktopCalculators().size());
    QCOMPARE(lines[0], QStringLiteral("電卓を起動できませんでした。"));
    QCOMPARE(lines.mid(2), quorvel::shell::DesktopCalculators());
}

QTEST_MAIN(VersionCalculatorTest)
#include "version_calculator_test.moc"

// The composition file and export commands of the File menu: their items, a save and an open
// through the dialogs, a file that cannot be opened, the last session written on close and
// opened from the menu, the CSV and the PDF page.

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "model/work_file.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel;
using namespace quorvel::shell;
using namespace quorvel::shell::testing;

namespace {

// Registers a known casting, records what the controls show, runs a File menu command with its
// dialogs answered by queued handlers, and then compares the window or the written file. A handler
// has to be queued before the command runs, because the dialog's event loop runs inside it; a
// handler that expects a second box queues the next handler before it accepts. Each test gets a
// new form, while the state folder is set once for the process and carries the last session from
// one form to the next. An unreadable file or a failed program comes back as empty or marked text,
// so the check that follows fails.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the program's standard output. If it does not start, runs longer than 20 seconds or exits
// with a non-zero code, the result is a marker such as "<pdfinfo failed: …>" with its error
// output. Callers print the returned text when a check fails, so the reason ends up in the test
// log.
QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) {
        return QStringLiteral("<%1 failed: %2>").arg(program, process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class WorkFilesTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    // Runs once, before the first init(), so the variable is set before any form exists. The last
    // session then goes into the temporary folder and not into the state folder of whoever runs
    // the tests.
    void initTestCase() {
        QVERIFY(m_state.isValid());
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    }
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    // After the two items of the report and the print, in this order, with their shortcuts.
    void fileMenuItems() {
        auto* menu = m_form->findChild<QMenu*>(QStringLiteral("menuFile"));
        QStringList items;
        for (const QAction* action : menu->actions()) {
            // One string per item: "-" for a separator, else text, blank, shortcut. The blank
            // stays when there is no shortcut, which is why some expected strings end in one.
            items << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + QLatin1Char(' ') + action->shortcut().toString());
        }
        const QStringList expected = {
            QStringLiteral("計算データー保存(&S) Ctrl+S"),
            QStringLiteral("印刷(&P) Ctrl+P"),
            QStringLiteral("-"),
            QStringLiteral("構成を開く(&O)... Ctrl+O"),
            QStringLiteral("構成に名前を付けて保存(&A)... Ctrl+Shift+S"),
            QStringLiteral("前回終了時の構成を開く(&L) "),
            QStringLiteral("-"),
            QStringLiteral("CSV出力(&C)... "),
            QStringLiteral("PDF出力(&F)... "),
        };
        // Comparing whole lists also catches an added item or a changed order.
        QCOMPARE(items, expected);
    }

    // Saved through the dialog (the default name gets the extension), cleared, opened again by
    // Ctrl+O: every widget shows what it showed, the report with the user's own line.
    void saveAndOpenThroughTheDialogs() {
        registerABox();
        auto* report = Find<QTextEdit>(m_form.get(), "RichTextBox1");
        // A line that no calculation produces, so it can come back only from the file.
        report->append(QStringLiteral("鋳込み温度 1400℃"));
        const QStringList before = shownTexts();

        QTemporaryDir folder;
        QString offered;
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("quorvel"));
            // The name box of Qt's own file dialog, found by the object name Qt gives it. A native
            // dialog of the platform would have no such child.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            offered = name->text();
            // The offered name is kept and only the folder is put in front, so the dialog still
            // has to add the suffix: Data_140305 becomes Data_140305.quorvel.
            name->setText(folder.filePath(offered));
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs and adds the suffix.
            static_cast<QDialog*>(dialog)->accept();
        });
        trigger("saveWorkAs");
        QCOMPARE(offered, QStringLiteral("Data_140305"));
        const QString path = folder.filePath(QStringLiteral("Data_140305.quorvel"));
        QVERIFY(QFile::exists(path));

        Find<QPushButton>(m_form.get(), "CLFrame3")->click();
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "Unit(10)"), Qt::LeftButton);
        // Without a visible difference here, the last comparison would hold even if opening did
        // nothing.
        QVERIFY(shownTexts() != before);

        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        auto* box = Find<QLineEdit>(m_form.get(), "Text1(0)");
        // The file dialog had the activation. A shortcut fires only in the active window, so the
        // form has to get it back before the key is sent.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(shownTexts(), before);
    }

    // Not JSON: one warning that names the file and the reason; nothing changes.
    void aFileThatCannotBeOpenedChangesNothing() {
        // Gives the window contents that a half-done open would disturb.
        registerABox();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.quorvel"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The first byte, "[", is a valid start of a JSON array. The second is the first UTF-8
        // byte of 構, which cannot begin a value, so the message below reports byte 2.
        file.write("[構成]\r\n");
        // Writes the buffered bytes out before the command reads the file.
        file.close();
        const QStringList before = shownTexts();
        QString text;
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // The warning follows from accepting the dialog, so its handler has to be waiting
            // before accept() is called.
            m_modals.expect([&text](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY2(message != nullptr, qPrintable(Describe(box)));
                QCOMPARE(message->icon(), QMessageBox::Warning);
                text = message->text();
                message->button(QMessageBox::Ok)->click();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        trigger("openWork");
        QCOMPARE(text, QStringLiteral("構成ファイルを開けません：") + path +
                           QStringLiteral("\nJSON の書式が正しくありません（2 バイト目）。"));
        QCOMPARE(shownTexts(), before);
    }

    // Closing the window writes the last session; the next window opens it from the menu.
    void theLastSessionIsWrittenOnCloseAndOpenedFromTheMenu() {
        registerABox();
        type("UnitWeight(4)", "12");  // a typed weight lasts until the next re-total
        const QStringList before = shownTexts();
        const QString last = m_state.filePath(QStringLiteral("quorvel/last.quorvel"));
        // Windows closed by earlier tests share this folder and may have left a file. Removing it
        // makes sure that the one read below was written by this close.
        QFile::remove(last);
        m_form->close();
        // Parsed here without a window, so a bad write is told apart from a failure to open it
        // later.
        const model::WorkFileRead read = model::ReadWorkFile(ReadAll(last).toStdString());
        QVERIFY2(read.state, read.reason.c_str());

        closeForm();
        showForm();
        // The new window does not bring the old session back by itself, so the match at the end is
        // due to the menu command.
        QVERIFY(shownTexts() != before);
        trigger("openLastSession");
        QCOMPARE(shownTexts(), before);
    }

    void csvOfTheUnitTable() {
        registerABox();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("units.csv"));
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            QCOMPARE(dialog->defaultSuffix(), QStringLiteral("csv"));
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog*>(dialog)->accept();
        });
        trigger("exportCsv");
        const QByteArray csv = ReadAll(path);
        // The file has to hold the model's table byte for byte. That alone would accept a mistake
        // in the table itself, so one row is also checked literally.
        QCOMPARE(csv, QByteArray::fromStdString(m_form->windowModel().UnitTableCsv()));
        // The line ends on both sides pin a whole row. Its last value is the weight: 100×50×10 mm
        // is 50 cm3, times 7.1 g/cm3 is 355 g, and two pieces make 0.71 kg.
        QVERIFY(csv.contains("\r\nUnit1,直方体,100×50×10 (2ヶ) [F=15.0],0.38,0.71\r\n"));
    }

    // One A4 landscape page with the window's texts as text.
    void pdfOfTheWindow() {
        registerABox();
        QTemporaryDir folder;
        QString offered;
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            offered = name->text();
            name->setText(folder.filePath(offered));
            static_cast<QDialog*>(dialog)->accept();
        });
        trigger("exportPdf");
        const QString path = folder.filePath(QStringLiteral("Data_140305.pdf"));
        QVERIFY(QFile::exists(path));
        // The Hidden flag makes a leftover whose name starts with a dot count too.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Data_140305.pdf")});  // no temporary file left
        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        // The blanks before the number vary with pdfinfo's column layout; the line end after the 1
        // keeps 10 or more pages from matching.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
        // A4 on its side is 297 × 210 mm, which at 72 points to the inch is 841.9 × 595.3, here in
        // whole points.
        QVERIFY2(info.contains(QStringLiteral("842 x 595 pts (A4)")), qPrintable(info));
        // The "-" sends the text to standard output, where Run picks it up. Text painted as a
        // picture would not be extracted, so the loop below fails for it.
        const QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        for (const QString& expected : {QStringLiteral("構成単位②"), QStringLiteral("直方体"),
                                        QStringLiteral("100×50×10"), QStringLiteral("0.71")}) {
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in ") + text));
        }
    }

    // A PDF that cannot be written shows the print error box with our reason; an old file stays.
    void aFailedPdfShowsThePrintError() {
        QTemporaryDir folder;
        // The folder "missing" is not created, so the write fails whatever rights the test runs
        // with, and for a reason the message can name.
        const QString path = folder.filePath(QStringLiteral("missing/window.pdf"));
        QString title;
        QString text;
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            m_modals.expect([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY2(message != nullptr, qPrintable(Describe(box)));
                title = message->windowTitle();
                text = message->text();
                message->button(QMessageBox::Ok)->click();
            });
            static_cast<QDialog*>(dialog)->accept();
        });
        trigger("exportPdf");
        QCOMPARE(title, QStringLiteral("印刷エラー"));
        const QStringList lines = text.split(QLatin1Char('\n'));
        // value() gives an empty string past the end, so a message with too few lines fails the
        // comparison instead of stopping the program.
        QCOMPARE(lines.value(0), QStringLiteral("印刷処理でエラーが発生しました。"));
        QCOMPARE(lines.value(1), QStringLiteral("「%1」に PDF を書き込めませんでした。").arg(path));
        QCOMPARE(lines.value(2), QStringLiteral("保存先のフォルダーがありません。"));
    }

  private:
    // Finds the action by object name, independent of its caption. A disabled action would ignore
    // the trigger, and the caller's checks would then fail.
    void trigger(const char* action) { m_form->findChild<QAction*>(action)->trigger(); }

    // A box of 100 x 50 x 10 mm, two pieces, registered into Unit1 in FCD450 (7.1 g/cm3).
    void registerABox() {
        auto* list = Find<QComboBox>(m_form.get(), "MatCombo");
        list->setCurrentIndex(1);
        // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by
        // the user, so the signal is sent by hand.
        emit list->activated(1);
        type("Text1(0)", "100");
        type("Text2(0)", "50");
        type("Text3(0)", "10");
        type("txtN(0)", "2");
        // The order matters: enter(0) calculates from the typed boxes, and Unit(0) then registers
        // that result.
        Find<QPushButton>(m_form.get(), "enter(0)")->click();
        Find<QPushButton>(m_form.get(), "Unit(0)")->click();
    }

    void type(const char* box, const char* text) {
        auto* edit = Find<QLineEdit>(m_form.get(), box);
        edit->setFocus();
        // The typed text replaces what the box held instead of being added to it. It arrives as
        // single key presses, so the box reacts as it does to a user.
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
    }

    // Every control's text as the window shows it, and the material list's position.
    QStringList shownTexts() const {
        QStringList texts;
        // AllControls() sets the order, so two snapshots can be compared entry by entry.
        for (const model::ControlId& id : model::AllControls()) {
            QWidget* widget = Find<QWidget>(m_form.get(), QString::fromStdString(ControlName(id)));
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                texts << box->text();
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                texts << label->text();
            } else if (auto* check = qobject_cast<QAbstractButton*>(widget);
                       check && check->isCheckable()) {
                // Recorded as "1" or "0". A button that cannot be checked adds no entry, as it
                // holds nothing to save.
                texts << QString::number(check->isChecked());
            } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
                texts << QString::number(list->currentIndex());
            } else if (auto* report = qobject_cast<QTextEdit*>(widget)) {
                texts << report->toPlainText();
            }
        }
        return texts;
    }

    // Lives as long as the test object, so the folder outlasts every form and is removed when the
    // run ends.
    QTemporaryDir m_state;
};

QUORVEL_WINDOW_TEST_MAIN(WorkFilesTest)
#include "work_files_test.moc"

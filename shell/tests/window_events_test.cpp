// The main window's events reach the window model and come back as texts: a calculation typed
// with keys, a rejected input with its message, the unit frame's controls, edits of the report
// area, and the save command through its dialog.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include "composition/composition.h"
#include "model/main_model.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel;
using namespace quorvel::shell;
using namespace quorvel::shell::testing;
using model::Control;
using model::ControlId;

namespace {

// Opened without QIODevice::Text, so CR LF comes back as it stands on disk. A file that cannot be
// opened yields the marker text, so a save that wrote nothing shows up in the comparison as
// "<unreadable>" and not as an empty array.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll();
}

// A QVERIFY that fails here returns from this helper only: the test is marked failed, but its
// caller runs on. The QFile destructor flushes and closes the file, so the bytes are on disk
// before the caller opens a dialog.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Qt Test runs init() and cleanup() around each test and each data row, so no row inherits
// another's texts or report. A modal is always announced with m_modals.expect() before the action
// that opens it, because the test goes on to use what the handler recorded once that action has
// returned.
class WindowEventsTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    // Typed as a designer does: value, Enter, value, Enter, ..., and Enter on enter(0).
    void boxCalculationTypedWithKeys() {
        // Keys go to whichever widget has the focus, so the test waits until the window has given
        // it to the first box.
        auto* first = Find<QLineEdit>(m_form.get(), "Text1(0)");
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Enter moves the focus, so focusWidget() is asked anew for every key press. 100, 50 and
        // 20 fill Text1(0) to Text3(0), the two empty entries only press Enter and leave their
        // boxes as they are, and 2 lands in txtN.
        for (const char* typed : {"100", "50", "20", "", "", "2"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        auto* enter = Find<QPushButton>(m_form.get(), "enter(0)");
        QCOMPARE(QApplication::focusWidget(), enter);
        // Still "0": the Enters so far only moved the focus, and it takes the one on the button to
        // calculate.
        QCOMPARE(Find<QLabel>(m_form.get(), "Label1")->text(), QStringLiteral("0"));
        QTest::keyClick(enter, Qt::Key_Return);

        // The same events given to a model of its own give the same seven texts.
        model::MainModel reference([] { return TestDay(); });
        // The boxes passed with a bare Enter are left out here, so both models must start with the
        // same texts in them.
        reference.EditText({Control::Text1, 0}, "100");
        reference.EditText({Control::Text2, 0}, "50");
        reference.EditText({Control::Text3, 0}, "20");
        reference.EditText({Control::txtN, 0}, "2");
        reference.Click({Control::enter, 0});
        QStringList expected;
        for (const QString& name : kResultLabels) {
            // The parsed id is dereferenced unchecked, so every name in kResultLabels must be one
            // that ParseControlName() accepts.
            const auto id = model::ParseControlName(name.toStdString());
            expected << QString::fromStdString(reference.Text(*id).value_or(""));
        }
        QCOMPARE(ResultTexts(m_form.get()), expected);
        // Literal values, because the comparison above would also pass if both sides were blank or
        // equally wrong.
        QCOMPARE(Find<QLabel>(m_form.get(), "Label1")->text(), QStringLiteral("100"));
        QCOMPARE(Find<QLabel>(m_form.get(), "Label4")->text(), QStringLiteral("直方体"));
        QCOMPARE(Find<QLabel>(m_form.get(), "lblN")->text(), QStringLiteral("2"));
    }

    void rejectedInputShowsItsMessage_data() {
        QTest::addColumn<QStringList>("inputs");  // box name, text, box name, text, ...
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("box length not a number")
            << QStringList{"Text1(0)", "abc", "Text2(0)", "30", "Text3(0)", "10"} << "enter(0)"
            << "数値ですか？0かNullですか？";
        QTest::newRow("tube bore too large")
            << QStringList{"Text1(1)", "60", "Text2(1)", "50", "Text3(1)", "100"} << "enter(1)"
            << "穴が大きすぎます！";
        // Boxes that a row does not list keep their starting text.
        QTest::newRow("cross rib without length")
            << QStringList{"Text1(4)", "10", "Text2(4)", "50", "Text3(4)", "10", "Text4(4)", "50"}
            << "enter(4)"
            << "長さを0以上に";
    }

    // The message box: the text, OK only, no icon, the application title; the seven result
    // texts of the previous calculation stay.
    void rejectedInputShowsItsMessage() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, message);
        type("Text1(0)", "40");
        type("Text2(0)", "30");
        type("Text3(0)", "10");
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "enter(0)"), Qt::LeftButton);
        const QStringList before = ResultTexts(m_form.get());
        // Index 4 is Label4 in kResultLabels. A filled shape name proves that the first
        // calculation ran, so the later comparison has real results to protect.
        QCOMPARE(before.at(4), QStringLiteral("直方体"));

        // Takes the list in pairs: six strings give i = 0, 2 and 4. The bound i + 1 keeps a
        // trailing name without a text from reading past the end.
        for (int i = 0; i + 1 < inputs.size(); i += 2) {
            type(inputs[i], inputs[i + 1]);
        }
        QString shown;
        // A check that fails inside the handler leaves only the handler. As the text is stored
        // after the checks, shown then stays empty and the comparison with the message fails too.
        m_modals.expect([&shown](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(box != nullptr, qPrintable(Describe(modal)));
            QCOMPARE(box->windowTitle(), QStringLiteral("Quorvel（簡易版）"));
            QCOMPARE(box->icon(), QMessageBox::NoIcon);
            QCOMPARE(box->buttons().size(), 1);
            QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
            shown = box->text();
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(m_form.get(), button), Qt::LeftButton);
        QCOMPARE(shown, message);
        QCOMPARE(ResultTexts(m_form.get()), before);
    }

    // Registering, re-totalling (also by choosing the selected material again), the custom
    // density at every edit, a typed weight, and the clear.
    void unitFrameControlsReachTheModel() {
        type("Text1(0)", "100");
        type("Text2(0)", "50");
        type("Text3(0)", "20");
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "enter(0)"), Qt::LeftButton);
        // Taken after the calculation, so the counts below are relative and do not depend on how
        // often the report was written before.
        const std::uint64_t startRevision = m_form->windowModel().ReportRevision();

        QTest::mouseClick(Find<QPushButton>(m_form.get(), "Unit(0)"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>(m_form.get(), "UnitSyurui(0)")->text(), QStringLiteral("直方体"));
        QCOMPARE(Find<QLabel>(m_form.get(), "UnitMc(0)")->text(),
                 Find<QLabel>(m_form.get(), "Label3")->text());
        QVERIFY(report().contains(QStringLiteral(" unit 1: 直方体(")));
        QCOMPARE(m_form->windowModel().ReportRevision(), startRevision + 1);
        // The leading space tells who wrote the weight: registering leaves none, while
        // re-totalling puts one in front.
        QVERIFY(!weight(0).startsWith(QLatin1Char(' ')));

        // The entry already selected, chosen again from the open list.
        auto* list = Find<QComboBox>(m_form.get(), "MatCombo");
        list->showPopup();
        QTRY_VERIFY(list->view()->isVisible());
        // Choosing the current entry does not change the index, so a handler tied to index changes
        // would miss it. The key press in the open list takes the user's path, and the revision
        // going up by one more shows that it arrived.
        QTest::keyClick(list->view(), Qt::Key_Return);
        QCOMPARE(m_form->windowModel().ReportRevision(), startRevision + 2);
        QVERIFY(weight(0).startsWith(QLatin1Char(' ')));
        // Another entry with the keyboard.
        list->setFocus();
        // A key press, because setCurrentIndex() would not emit activated() as a user's choice
        // does.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 1);
        QCOMPARE(m_form->windowModel().SelectedMaterial(), 1);
        QVERIFY(report().contains(QStringLiteral("\n FCD450_7.1g/cm3\n")));

        QTest::mouseClick(Find<QCheckBox>(m_form.get(), "chkDen"), Qt::LeftButton);
        // The index -1 stands for a control whose name has no number in brackets, unlike
        // chkHan(1).
        QVERIFY(m_form->windowModel().Checked({Control::chkDen, -1}));
        QVERIFY(report().contains(QStringLiteral("\n 任意 : 1.0g/cm3\n")));
        auto* custom = Find<QLineEdit>(m_form.get(), "txtUser");
        custom->setFocus();
        custom->selectAll();
        // No Enter and no change of focus follows, so the report must have kept up with the typing
        // itself. The last zero matters: the report shows the text as typed, 2.50 and not 2.5.
        QTest::keyClicks(custom, QStringLiteral("2.50"));
        QVERIFY(report().contains(QStringLiteral("\n 任意 : 2.50g/cm3\n")));

        type("UnitWeight(3)", "10");
        QCOMPARE(m_form->windowModel().Text({Control::UnitWeight, 3}),
                 std::optional<std::string>("10"));
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "Unit(10)"), Qt::LeftButton);
        // Row 3 was never registered, so the new total overwrites the typed 10 with zero, again
        // with the leading space.
        QCOMPARE(weight(3), QStringLiteral(" 0"));

        const std::uint64_t beforeClear = m_form->windowModel().ReportRevision();
        const QString reportBeforeClear = report();
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "CLFrame3"), Qt::LeftButton);
        QCOMPARE(Find<QLineEdit>(m_form.get(), "Text1(0)")->text(), QStringLiteral("0"));
        QCOMPARE(Find<QLabel>(m_form.get(), "UnitSyurui(0)")->text(), QString());
        QCOMPARE(Find<QLabel>(m_form.get(), "Label4")->text(), QString());
        QCOMPARE(Find<QLabel>(m_form.get(), "TotalWeight")->text(), QStringLiteral("0"));
        // The clear empties boxes and labels but leaves the report alone. The revision would
        // reveal a rewrite with the same text, and the text a change that was not counted.
        QCOMPARE(m_form->windowModel().ReportRevision(), beforeClear);
        QCOMPARE(report(), reportBeforeClear);
    }

    void halfShapeCheckBoxReachesTheModel() {
        auto* half = Find<QCheckBox>(m_form.get(), "chkHan(1)");
        QTest::mouseClick(half, Qt::LeftButton);
        QVERIFY(half->isChecked());
        QVERIFY(m_form->windowModel().Checked({Control::chkHan, 1}));
        // The neighbour must stay unchecked, which shows that the index in the name reaches the
        // model and not just the control's kind.
        QVERIFY(!m_form->windowModel().Checked({Control::chkHan, 0}));
    }

    // What the designer types into the report area is the model's report (CR LF) until the
    // next run rewrites it.
    void reportEditsReachTheModel() {
        auto* area = Find<QTextEdit>(m_form.get(), "RichTextBox1");
        area->setFocus();
        // Without this the notes would be typed at the cursor's current place and not after the
        // report's last line end, where the search below expects them.
        area->moveCursor(QTextCursor::End);
        QTest::keyClicks(area, QStringLiteral("note 1"));
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, QStringLiteral("note 2"));
        const std::string& text = m_form->windowModel().ReportText();
        QVERIFY(text.find("\r\nnote 1\r\nnote 2") != std::string::npos);
        // Visits each LF and looks at the character before it: in "a\r\nb" the LF is at 2 and the
        // CR at 1. The test i > 0 comes first, so an LF at the very start fails without reading
        // before the string.
        for (std::size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) {
            QVERIFY2(i > 0 && text[i - 1] == '\r', "a line end without CR");
        }
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "Unit(10)"), Qt::LeftButton);
        QVERIFY(!area->toPlainText().contains(QStringLiteral("note 1")));
    }

    void saveThroughTheDialog_data() {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("replace");
        QTest::newRow("new file") << false << false;
        QTest::newRow("existing file, replaced after asking") << true << true;
        QTest::newRow("existing file, kept when declined") << true << false;
    }

    // The dialog offers exactly "テキスト形式（*.txt）", the default name Data_yymmdd without
    // extension, asks before replacing; the file holds the report area with CR LF.
    void saveThroughTheDialog() {
        QFETCH(bool, existing);
        QFETCH(bool, replace);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.txt"));
        if (existing) {
            WriteAll(path, "old report\r\n");
        }
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            QVERIFY(dialog->defaultSuffix().isEmpty());
            // These are the object names inside Qt's own widget dialog. A native system dialog has
            // no such children, and the lookups would return null.
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            QCOMPARE(types->count(), 1);
            QCOMPARE(types->itemText(0), QStringLiteral("テキスト形式（*.txt）"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            // The fixed test day, 5 March 2014, written as yymmdd: 14, 03, 05.
            QCOMPARE(name->text(), QStringLiteral("Data_140305"));
            name->setText(path);
            // Queued only when the question will come, since an expectation never met fails the
            // test in closeForm(). It has to stand before accept(), which asks the question while
            // it runs.
            if (existing) {
                m_modals.expect([replace](QWidget* question) {
                    auto* box = qobject_cast<QMessageBox*>(question);
                    QVERIFY2(box != nullptr, qPrintable(Describe(question)));
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                });
            }
            // QFileDialog::accept() is protected. Through the base class it is public, and being
            // virtual it still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();  // as the Save button does
            // A declined question leaves the dialog open, and trigger() would not return until
            // something closes it.
            if (dialog->isVisible()) {
                dialog->reject();  // declined: the user then cancels
            }
        });
        m_form->findChild<QAction*>(QStringLiteral("saveMenu"))->trigger();
        const QByteArray expected =
            existing && !replace ? QByteArray("old report\r\n")
                                 : QByteArray::fromStdString(m_form->windowModel().ReportText());
        QCOMPARE(ReadAll(path), expected);
        // The byte comparison alone would also pass for a report without any line end.
        QVERIFY(expected.contains("\r\n"));
    }

    void cancelledSaveWritesNothing() {
        // Compares file names only, so it notices a new file but not a changed one.
        const QStringList before = QDir::current().entryList(QDir::Files);
        m_modals.expect([](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            dialog->reject();
        });
        m_form->findChild<QAction*>(QStringLiteral("saveMenu"))->trigger();
        QCOMPARE(QDir::current().entryList(QDir::Files), before);
    }

    // A save that cannot be written shows a warning naming the file.
    void failedSaveShowsAWarning() {
        QTemporaryDir folder;
        // The subfolder "missing" is never created, so the file cannot be opened for writing.
        const QString path = folder.filePath(QStringLiteral("missing/report.txt"));
        QString warning;
        m_modals.expect([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY2(dialog != nullptr, qPrintable(Describe(modal)));
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            m_modals.expect([&warning](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY2(message != nullptr, qPrintable(Describe(box)));
                QCOMPARE(message->icon(), QMessageBox::Warning);
                QCOMPARE(message->windowTitle(), QStringLiteral("Quorvel（簡易版）"));
                warning = message->text();
                message->button(QMessageBox::Ok)->click();
            });
            static_cast<QDialog*>(dialog)->accept();  // as the Save button does
        });
        m_form->findChild<QAction*>(QStringLiteral("saveMenu"))->trigger();
        // Keeps events running while it waits, so the warning may also appear after trigger() has
        // returned.
        QTRY_VERIFY(!warning.isEmpty());
        QVERIFY2(warning.contains(QStringLiteral("report.txt")), qPrintable(warning));
        QVERIFY(!QFile::exists(path));
    }

  private:
    // Replaces a box's text by typing, as the user does after select-all on focus.
    void type(const QString& box, const QString& text) {
        // The text must not be empty: no key would be sent, and the selected old text would stay.
        // The final comparison also catches characters that the box refused.
        auto* edit = Find<QLineEdit>(m_form.get(), box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
    }

    // toPlainText() ends lines with LF alone, so the expected pieces are written with \n although
    // the model's report has CR LF.
    QString report() const { return Find<QTextEdit>(m_form.get(), "RichTextBox1")->toPlainText(); }
    QString weight(int row) const {
        return Find<QLineEdit>(m_form.get(), QStringLiteral("UnitWeight(%1)").arg(row))->text();
    }
};

QUORVEL_WINDOW_TEST_MAIN(WindowEventsTest)
#include "window_events_test.moc"

// The keyboard of the main window: the Enter-key chain of every input box, select-all on focus,
// Enter on buttons, the window-wide Ctrl shortcuts over the text controls, and Tab out of the
// report area.

#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

#include "shell/tests/window_fixture.h"

using namespace quorvel::shell;
using namespace quorvel::shell::testing;

// Drives a freshly shown main window with synthetic key and mouse events, then checks where the
// focus lands, which text changed and which window opened. The form is shown and closed again
// around each data row, so no row inherits focus or text from the one before; the clipboard is the
// one thing that outlives a form. The data functions name controls by object name and the test
// bodies look them up with Find. Focus is given asynchronously by the window system, so a body
// waits for it before sending the key under test. Windows opened by a key are answered by a
// handler queued in m_modals beforehand.
class WindowKeyboardTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    void enterKeyChain_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // A row for Return without modifiers, named after the box it starts from. Each starting
        // box occurs once among these rows, so the names stay distinct and a failure tells which
        // link of the chain broke.
        const auto plain = [](const char* from, const char* to) {
            QTest::addRow("%s", from)
                << from << to << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        };
        // Box
        plain("Text1(0)", "Text2(0)");
        plain("Text2(0)", "Text3(0)");
        plain("Text3(0)", "Text4(0)");
        plain("Text4(0)", "Text5(0)");
        plain("Text5(0)", "txtN(0)");
        // Enter on the count only moves the focus to the button. It takes a further Enter there to
        // calculate, which enterAndSpacePressButtons checks on enter(3).
        plain("txtN(0)", "enter(0)");
        // Tube and cylinder: Text3 goes straight to the count
        plain("Text1(1)", "Text2(1)");
        plain("Text2(1)", "Text3(1)");
        plain("Text3(1)", "txtN(1)");
        plain("txtN(1)", "enter(1)");
        // Cone: Text4 goes to the count
        plain("Text1(2)", "Text2(2)");
        plain("Text2(2)", "Text3(2)");
        plain("Text3(2)", "Text4(2)");
        plain("Text4(2)", "txtN(2)");
        plain("txtN(2)", "enter(2)");
        // Sphere: one box, then the count
        plain("Text1(3)", "txtN(3)");
        plain("txtN(3)", "enter(3)");
        // Cross rib
        plain("Text1(4)", "Text2(4)");
        plain("Text2(4)", "Text3(4)");
        plain("Text3(4)", "Text4(4)");
        plain("Text4(4)", "Text5(4)");
        plain("Text5(4)", "txtN(4)");
        plain("txtN(4)", "enter(4)");
        // Triangular prism
        plain("Text1(5)", "Text2(5)");
        plain("Text2(5)", "Text3(5)");
        plain("Text3(5)", "Text4(5)");
        plain("Text4(5)", "txtN(5)");
        plain("txtN(5)", "enter(5)");
        // Modifiers and the keypad's Enter behave like Enter.
        QTest::newRow("shift+enter")
            << "Text1(0)"
            << "Text2(0)" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("ctrl+enter")
            << "Text4(2)"
            << "txtN(2)" << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier);
        // The keypad's key is Key_Enter with KeypadModifier, not Key_Return, so handling that
        // compares with Key_Return alone or insists on no modifiers would fail here.
        QTest::newRow("keypad enter")
            << "Text1(3)"
            << "txtN(3)" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("keypad enter on count")
            << "txtN(5)"
            << "enter(5)" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
        // The unit frame's boxes have no Enter handling.
        QTest::newRow("weight box stays")
            << "UnitWeight(3)"
            << "UnitWeight(3)" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        // Source and target are the same: the focus comparison in the test body then proves that
        // the key moved nothing.
        QTest::newRow("custom density stays")
            << "txtUser"
            << "txtUser" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    }

    // Enter moves along the chain, is consumed, never calculates.
    void enterKeyChain() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        auto* box = Find<QLineEdit>(m_form.get(), from);
        QVERIFY(box != nullptr);
        // Taken before the key, so that the comparisons below show a key that typed nothing into
        // the box and left every result text alone.
        const QString text = box->text();
        const QStringList results = ResultTexts(m_form.get());
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key(key), modifiers);
        // A plain comparison without waiting: the focus has to have moved by the time keyClick
        // returns.
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        QCOMPARE(box->text(), text);
        QCOMPARE(ResultTexts(m_form.get()), results);
    }

    void selectAllOnFocus_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<bool>("selectsAll");
        QTest::newRow("box L") << "Text1(0)" << false << true;
        QTest::newRow("tube length") << "Text3(1)" << false << true;
        // The click is the harder case: the press also places the caret, which drops a selection
        // made when the focus came in. The select-all has to survive that.
        QTest::newRow("rib length by mouse") << "Text5(4)" << true << true;
        QTest::newRow("prism count") << "txtN(5)" << false << true;
        QTest::newRow("weight box") << "UnitWeight(3)" << false << true;
        QTest::newRow("weight box by mouse") << "UnitWeight(9)" << true << true;
        // The exception. QLineEdit selects its text by itself on Tab or shortcut focus but not on
        // setFocus(), so this box shows the plain behaviour and the rows above need the window's
        // own handling.
        QTest::newRow("custom density") << "txtUser" << false << false;
    }

    void selectAllOnFocus() {
        QFETCH(QString, box);
        QFETCH(bool, byMouse);
        QFETCH(bool, selectsAll);
        auto* edit = Find<QLineEdit>(m_form.get(), box);
        edit->setText(QStringLiteral("12.5"));
        // Starts without a selection, so one found at the end can only come from gaining the
        // focus.
        edit->deselect();
        // The focus has to be somewhere else first: setFocus() on a box that already has it sends
        // no focus-in event, and nothing would be tested.
        auto* elsewhere = Find<QPushButton>(m_form.get(), "CalcOpen");
        elsewhere->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), elsewhere);
        if (byMouse) {
            // Three pixels from the left edge at mid height, which puts the caret near the start
            // of the text instead of selecting anything.
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(3, edit->height() / 2));
        } else {
            edit->setFocus();
        }
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        // Lets a selection made by a queued call happen before the comparison. For txtUser it
        // likewise gives an unwanted late selection the time to show.
        QCoreApplication::processEvents();
        QCOMPARE(edit->selectedText(), selectsAll ? QStringLiteral("12.5") : QString());
    }

    // Space and Enter press a focused button; on enter(i) that is the calculation.
    void enterAndSpacePressButtons_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::Key_Enter);
        QTest::newRow("space") << int(Qt::Key_Space);
    }

    void enterAndSpacePressButtons() {
        QFETCH(int, key);
        auto* diameter = Find<QLineEdit>(m_form.get(), "Text1(3)");
        diameter->setFocus();
        // Only the diameter is typed; the count box keeps what it held when the window was shown.
        QTest::keyClicks(diameter, QStringLiteral("100"));
        auto* button = Find<QPushButton>(m_form.get(), "enter(3)");
        button->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key(key));
        // The shape's name in Label4 is the sign that the press reached the calculation.
        QCOMPARE(Find<QLabel>(m_form.get(), "Label4")->text(), QStringLiteral("球"));
    }

    // Tab and Shift+Tab leave the report area without typing into it, Tab onto the bottom bar's
    // button; Ctrl+Tab types a tab and stays.
    void tabLeavesTheReport_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter");
        QTest::addColumn<QString>("textAfter");
        QTest::newRow("tab") << int(Qt::NoModifier) << "CalcOpen"
                             << "ab";
        QTest::newRow("shift+tab") << int(Qt::ShiftModifier) << "txtUser"
                                   << "ab";
        QTest::newRow("ctrl+tab") << int(Qt::ControlModifier) << "RichTextBox1"
                                  << "a\tb";
    }

    void tabLeavesTheReport() {
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        QFETCH(QString, textAfter);
        auto* report = Find<QTextEdit>(m_form.get(), "RichTextBox1");
        report->setPlainText(QStringLiteral("ab"));
        report->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), report);
        // The caret goes between the two letters, so a typed tab shows as "a\tb" and proves that
        // it went in at the caret.
        QTextCursor cursor = report->textCursor();
        cursor.setPosition(1);
        report->setTextCursor(cursor);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier. A synthetic Key_Tab with
        // Shift would not be the event a real keyboard produces.
        const int key = modifiers == Qt::ShiftModifier ? Qt::Key_Backtab : Qt::Key_Tab;
        QTest::keyClick(report, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(report->toPlainText(), textAfter);
    }

    // Shift+Tab on the bottom bar's button goes back to the report.
    void backFromTheCalculatorButton() {
        // The way back for the "tab" row of tabLeavesTheReport, so the two together make a round
        // trip.
        auto* report = Find<QTextEdit>(m_form.get(), "RichTextBox1");
        auto* calc = Find<QPushButton>(m_form.get(), "CalcOpen");
        calc->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), calc);
        QTest::keyClick(calc, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), report);
    }

    void windowShortcutsOverTextControls_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("key");
        // What the handler should see: the object name of the window, or the class name for the
        // file dialog.
        QTest::addColumn<QString>("modal");
        // Ctrl+V is the demanding key: a focused text control normally claims it for pasting
        // before the window's action gets it. It is tried in each kind of text control for that
        // reason.
        QTest::newRow("ctrl+v in Text1(0)") << "Text1(0)" << int(Qt::Key_V) << "AboutForm";
        QTest::newRow("ctrl+v in a weight box") << "UnitWeight(2)" << int(Qt::Key_V) << "AboutForm";
        QTest::newRow("ctrl+v in txtUser") << "txtUser" << int(Qt::Key_V) << "AboutForm";
        QTest::newRow("ctrl+v in the report") << "RichTextBox1" << int(Qt::Key_V) << "AboutForm";
        QTest::newRow("ctrl+m in txtN(1)") << "txtN(1)" << int(Qt::Key_M) << "HelpForm";
        QTest::newRow("ctrl+s in Text2(4)") << "Text2(4)" << int(Qt::Key_S) << "QFileDialog";
    }

    // Window-wide means it: the key opens its window from a focused text control, and the
    // control does not edit with it (nothing is pasted).
    void windowShortcutsOverTextControls() {
        QFETCH(QString, target);
        QFETCH(int, key);
        QFETCH(QString, modal);
        // With an empty clipboard a paste would change nothing and go unnoticed.
        QApplication::clipboard()->setText(QStringLiteral("999"));
        auto* control = Find<QWidget>(m_form.get(), target);
        control->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), control);
        // Reads the control's text anew at each call. The second cast is used unchecked, so a
        // target in the data has to be a QLineEdit or a QTextEdit.
        const auto textOf = [control] {
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                return box->text();
            }
            return qobject_cast<QTextEdit*>(control)->toPlainText();
        };
        const QString before = textOf();
        QString seen;
        // Queued before the key is sent, because a modal window runs its own event loop inside
        // keyClick, which returns only once the handler has closed it.
        m_modals.expect([&seen](QWidget* window) {
            // The file dialog is told by its class; the form's own windows carry an object name.
            seen = window->inherits("QFileDialog") ? QStringLiteral("QFileDialog")
                                                   : window->objectName();
            window->close();
        });
        QTest::keyClick(control, Qt::Key(key), Qt::ControlModifier);
        QTRY_COMPARE(seen, modal);
        QCOMPARE(textOf(), before);
        QVERIFY(!textOf().contains(QStringLiteral("999")));
    }
};

QUORVEL_WINDOW_TEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"

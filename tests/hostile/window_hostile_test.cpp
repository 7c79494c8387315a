// Hostile texts pasted into the boxes of the real window (offscreen): 100,000 characters, control
// characters and NUL. Each box holds the whole text, the window shows the message or the results
// that the same text typed short gives, and the window stays usable.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "shell/tests/window_fixture.h"

using namespace quorvel::shell;
using namespace quorvel::shell::testing;

namespace {

const QStringList kShown = {"Label0", "Label1", "Label2",        "Label3",
                            "Label4", "Label5", "UnitWeight(0)", "TotalWeight"};

QStringList ShownTexts(const QWidget* form) {
    QStringList texts;
    for (const QString& name : kShown) {
        if (auto* label = Find<QLabel>(form, name)) {
            texts << label->text();
        } else if (auto* box = Find<QLineEdit>(form, name)) {
            texts << box->text();
        }
    }
    return texts;
}

}  // namespace

class WindowHostileTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        const QStringList problems = m_modals.takeProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void pastedTextActsAsItsShortForm_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alike");
        const QString digits(100'000, QLatin1Char('9'));
        const QString number = QStringLiteral("100.") + QString(100'000 - 4, QLatin1Char('0'));
        const QString japanese(100'000, QChar(0x92F3));  // 鋳
        const QString controls = QStringLiteral("12") + QChar(0) + QChar(1) + QChar(0x1b) + "5";
        for (const char* box : {"Text1(0)", "Text3(0)", "txtN(0)", "Text1(3)"}) {
            QTest::addRow("%s long digits", box) << box << digits << "1e999";
            QTest::addRow("%s long number", box) << box << number << "100";
            QTest::addRow("%s long japanese", box) << box << japanese << "a";
            QTest::addRow("%s controls and nul", box) << box << controls << "a";
        }
    }

    void pastedTextActsAsItsShortForm() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, alike);
        QString message;
        const QStringList withText = run(box, text, &message);
        QString alikeMessage;
        const QStringList withAlike = run(box, alike, &alikeMessage);
        QCOMPARE(message, alikeMessage);
        QCOMPARE(withText, withAlike);
    }

  private:
    // A fresh window; the panel's other boxes hold a valid shape, `text` is pasted into `box`,
    // the panel calculates and registers into Unit1. Returns what the window shows.
    QStringList run(const QString& boxName, const QString& text, QString* message) {
        auto form = ShowMainForm();
        const QString panel = boxName.mid(boxName.indexOf('('));
        const bool sphere = panel == QStringLiteral("(3)");
        const QStringList valid = sphere ? QStringList{"100"} : QStringList{"100", "50", "10"};
        for (int i = 0; i < valid.size(); ++i) {
            type(form.get(), QStringLiteral("Text%1").arg(i + 1) + panel, valid[i]);
        }
        auto* box = Find<QLineEdit>(form.get(), boxName);
        if (box == nullptr) {
            QTest::qFail(qPrintable("no box " + boxName), __FILE__, __LINE__);
            return {};
        }
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        // Shift+Insert: Ctrl+V is the window-wide shortcut of the version window.
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
        if (box->text() != text) {
            QTest::qFail("the box must hold the whole pasted text", __FILE__, __LINE__);
        }
        m_messageShown.clear();
        // Only a rejected input shows a message; accept it as the user does, if it comes.
        m_modals.expect([this](QWidget* modal) {
            auto* messageBox = qobject_cast<QMessageBox*>(modal);
            QVERIFY2(messageBox != nullptr, qPrintable(Describe(modal)));
            m_messageShown = messageBox->text();
            QTest::mouseClick(messageBox->buttons().first(), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(form.get(), "enter" + panel), Qt::LeftButton);
        if (m_messageShown.isEmpty()) {
            // No rejection: the message that was allowed for never came, which is no problem.
            for (const QString& problem : m_modals.takeProblems()) {
                if (!problem.contains(QStringLiteral("never appeared"))) {
                    QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
                }
            }
        }
        *message = m_messageShown;
        QTest::mouseClick(Find<QPushButton>(form.get(), "Unit(0)"), Qt::LeftButton);
        return ShownTexts(form.get());
    }

    static void type(QWidget* form, const QString& name, const QString& text) {
        auto* box = Find<QLineEdit>(form, name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    ModalWatcher m_modals;
    QString m_messageShown;
};

QUORVEL_WINDOW_TEST_MAIN(WindowHostileTest)
#include "window_hostile_test.moc"

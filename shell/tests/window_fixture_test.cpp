// The modal watcher of the window tests: a modal covered by a nested one and back on top while
// its handler still runs is not new, a modal nobody expected is reported and closed, and a
// dialog shown twice is two modals.

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "shell/tests/window_fixture.h"

using namespace quorvel::shell::testing;

namespace {

// Long enough for the watcher to look several times.
constexpr int kSeveralTicksMs = 150;

QMessageBox* NewQuestion(QWidget* parent) {
    auto* box =
        new QMessageBox(QMessageBox::Question, QStringLiteral("question"),
                        QStringLiteral("replace it?"), QMessageBox::Yes | QMessageBox::No, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

}  // namespace

class WindowFixtureTest : public QObject {
    Q_OBJECT

  private slots:
    // As the save dialog asks before replacing a file: the question is answered, and the
    // dialog, on top again, is still its own handler's while that handler goes on.
    void nestedModalOverAnExpectedOne() {
        ModalWatcher watcher;
        QDialog outer;
        outer.setObjectName(QStringLiteral("outer"));
        bool answered = false;
        watcher.expect([&](QWidget* modal) {
            QCOMPARE(modal, &outer);
            watcher.expect([&answered](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                QVERIFY2(box != nullptr, qPrintable(Describe(question)));
                answered = true;
                box->button(QMessageBox::Yes)->click();
            });
            NewQuestion(&outer)->exec();
            QTest::qWait(kSeveralTicksMs);  // the dialog is on top again, its handler busy
            QVERIFY(outer.isVisible());
            outer.accept();
        });
        QCOMPARE(outer.exec(), int(QDialog::Accepted));
        QVERIFY(answered);
        const QStringList problems = watcher.takeProblems();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("; ")));
    }

    void unexpectedModalIsReportedAndClosed_data() {
        QTest::addColumn<bool>("overAnExpectedOne");
        QTest::newRow("alone") << false;
        QTest::newRow("over an expected one") << true;
    }

    void unexpectedModalIsReportedAndClosed() {
        QFETCH(bool, overAnExpectedOne);
        ModalWatcher watcher;
        QDialog outer;
        int shown = -1;
        if (overAnExpectedOne) {
            watcher.expect([&](QWidget*) {
                shown = NewQuestion(&outer)->exec();
                outer.accept();
            });
            outer.exec();
        } else {
            shown = NewQuestion(nullptr)->exec();
        }
        QVERIFY(shown != QMessageBox::Yes);  // closed by the watcher, not answered
        const QStringList problems = watcher.takeProblems();
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().startsWith(QStringLiteral("unexpected: QMessageBox")),
                 qPrintable(problems.first()));
        QVERIFY(watcher.takeProblems().isEmpty());
    }

    // The same dialog object run twice is two modals: each needs an expectation of its own.
    void dialogShownTwiceIsTwoModals() {
        ModalWatcher watcher;
        QDialog dialog;
        int handled = 0;
        for (int i = 0; i < 2; ++i) {
            watcher.expect([&](QWidget* modal) {
                ++handled;
                static_cast<QDialog*>(modal)->accept();
            });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        }
        QCOMPARE(handled, 2);
        QVERIFY(watcher.takeProblems().isEmpty());
        dialog.exec();  // a third time, unexpected
        QCOMPARE(watcher.takeProblems().size(), 1);
    }
};

QUORVEL_WINDOW_TEST_MAIN(WindowFixtureTest)
#include "window_fixture_test.moc"

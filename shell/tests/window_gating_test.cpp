// The gating window from the main window: the menu item and its shortcut, the dialog made only
// at the first opening, the refill from the composition on every opening, and the block that
// "構成レポートに追記" adds to the report area; the dialog's fit to its screen (run again on a
// 1024 x 600 screen and on a 1366 x 768 one at 1.5x).

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "shell/gating_dialog.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel;
using namespace quorvel::shell;
using namespace quorvel::shell::testing;

class WindowGatingTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    void menuItemBelowTheFeederItem() {
        auto* tools = m_form->findChild<QMenu*>(QStringLiteral("tools"));
        QVERIFY(tools);
        const QList<QAction*> actions = tools->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[1]->objectName(), QStringLiteral("feederMenu"));
        QAction* gating = actions.last();
        QCOMPARE(gating->objectName(), QStringLiteral("gatingMenu"));
        QCOMPARE(gating->text(), QStringLiteral("湯口方案(&G)..."));
        QCOMPARE(gating->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        // Start-up makes no gating dialog.
        QVERIFY(m_form->findChild<GatingDialog*>() == nullptr);
    }

    // Ctrl+G opens the modal dialog filled from the composition; a second opening refills it.
    void openingsRefillFromTheComposition() {
        for (const auto& [box, text] :
             {std::pair{"Text1(0)", "100"}, {"Text2(0)", "100"}, {"Text3(0)", "100"}}) {
            auto* edit = Find<QLineEdit>(m_form.get(), box);
            edit->setFocus();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "enter(0)"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "Unit(0)"), Qt::LeftButton);

        QString castWeight, family, title;
        bool modal = false;
        m_modals.expect([&](QWidget* dialog) {
            title = dialog->windowTitle();
            modal = dialog->isModal();
            castWeight = dialog->findChild<QLineEdit*>("Gating.CastWeight")->text();
            family = dialog->findChild<QComboBox*>("Gating.Family")->currentText();
            auto* head = dialog->findChild<QLineEdit*>("Gating.Head");
            head->selectAll();
            QTest::keyClicks(head, QStringLiteral("300"));
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QTest::keyClick(m_form.get(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("湯口方案"));
        QVERIFY(modal);
        QCOMPARE(castWeight, QStringLiteral("7.3"));  // 1000 cm3 of FC250 at 7.3
        QCOMPARE(family, QStringLiteral("ねずみ鋳鉄"));

        // The weight changes with the material; the head typed before is kept.
        auto* materials = Find<QComboBox>(m_form.get(), "MatCombo");
        materials->setCurrentIndex(1);
        emit materials->activated(1);
        QString head;
        m_modals.expect([&](QWidget* dialog) {
            castWeight = dialog->findChild<QLineEdit*>("Gating.CastWeight")->text();
            family = dialog->findChild<QComboBox*>("Gating.Family")->currentText();
            head = dialog->findChild<QLineEdit*>("Gating.Head")->text();
            QTest::mouseClick(dialog->findChild<QPushButton*>("GatingClose"), Qt::LeftButton);
        });
        m_form->findChild<QAction*>("gatingMenu")->trigger();
        QCOMPARE(castWeight, QStringLiteral("7.1"));
        QCOMPARE(family, QStringLiteral("ダクタイル鋳鉄"));
        QCOMPARE(head, QStringLiteral("300"));
        QCOMPARE(m_form->findChildren<GatingDialog*>().size(), 1);  // one dialog for the run
    }

    void appendAddsTheBlockToTheReportArea() {
        auto* report = Find<QTextEdit>(m_form.get(), "RichTextBox1");
        QVERIFY(report);
        const QString before = report->toPlainText();
        QString whileOpen;
        m_modals.expect([&](QWidget* dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton*>("Gating.Append"), Qt::LeftButton);
            whileOpen = report->toPlainText();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        m_form->findChild<QAction*>("gatingMenu")->trigger();
        QVERIFY(whileOpen.startsWith(before));
        QVERIFY2(whileOpen.mid(before.size()).contains(QStringLiteral("[湯口方案]\n 材質系 : ")),
                 qPrintable(whileOpen));
        QCOMPARE(QString::fromStdString(m_form->windowModel().ReportText()).remove('\r'),
                 whileOpen);
    }

    // On its screen the whole dialog shows with its status line and buttons; on a screen too small
    // for it (run again on 1024 x 600, and on 1366 x 768 at 1.5x, narrower than the dialog too)
    // the groups scroll and every box the Enter chain reaches comes into view; on a desktop-sized
    // screen it keeps its design size.
    void fitsItsScreenWithStatusAndButtonsInView() {
        QRect frame, available;  // the dialog with its frame, the screen's room
        QStringList outside, chain;
        bool scrolls = false;
        m_modals.expect([&](QWidget* modal) {
            frame = modal->frameGeometry();
            available = modal->screen()->availableGeometry();
            for (const char* name : {"Gating.Status", "Gating.Append", "GatingClose"}) {
                const auto* widget = modal->findChild<QWidget*>(name);
                const QRect shown(widget->mapTo(modal, QPoint()), widget->size());
                if (!widget->isVisible() || !modal->rect().contains(shown)) {
                    outside << name;
                }
            }
            const auto* scroll = modal->findChild<QScrollArea*>("GatingScroll");
            scrolls = scroll != nullptr && scroll->verticalScrollBar()->isVisible();
            const QWidget* view = scroll != nullptr ? scroll->viewport() : modal;
            modal->findChild<QLineEdit*>("Gating.CastWeight")->setFocus();
            for (QWidget* box = QApplication::focusWidget(); box != nullptr && chain.size() < 30;) {
                chain << box->objectName();
                const QRect boxRect(box->mapTo(view, QPoint()), box->size());
                if (!view->rect().contains(boxRect)) {
                    outside << box->objectName();
                }
                QTest::keyClick(box, Qt::Key_Return);
                QWidget* next = QApplication::focusWidget();
                box = next != box ? next : nullptr;
            }
            static_cast<QDialog*>(modal)->reject();
        });
        m_form->findChild<QAction*>("gatingMenu")->trigger();
        // Where it stands is QDialog's placing over the main window; its size must leave room.
        QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(),
                 "the dialog is larger than the screen's available area");
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ") + " not in view"));
        QCOMPARE(chain.last(), QStringLiteral("Gating.VelocityLimit"));  // the chain ran through
        QCOMPARE(scrolls, available.height() < 900);
    }
};

QUORVEL_WINDOW_TEST_MAIN(WindowGatingTest)
#include "window_gating_test.moc"

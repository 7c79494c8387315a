// The feeder check window: opened from the tools menu and Ctrl+R as a modal dialog, made only at
// its first opening, refilled from the composition, typed into with Enter moving on, the status
// colours, the drawing, the report append and the closing keys.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "shell/feeder_dialog.h"
#include "shell/feeder_drawing.h"
#include "shell/tests/window_fixture.h"

using namespace quorvel;
using namespace quorvel::shell;
using namespace quorvel::shell::testing;

class FeederDialogTest : public ShownFormTest {
    Q_OBJECT

  private slots:
    void init() { showForm(); }
    void cleanup() { closeForm(); }

    void toolsMenuHasTheItemBelowTheCalculator() {
        auto* tools = m_form->menuBar()->findChild<QMenu*>("tools");
        QVERIFY(tools != nullptr);
        const QList<QAction*> items = tools->actions();
        QCOMPARE(items.size(), 3);  // the gating window's item follows
        QCOMPARE(items[0]->objectName(), QStringLiteral("calc"));
        QCOMPARE(items[1]->text(), QStringLiteral("押湯計算(&R)..."));
        QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QVERIFY2(m_form->findChild<FeederDialog*>() == nullptr, "made before its first opening");
    }

    // Ctrl+R from an input box of the main window opens the dialog, filled from the composition;
    // typing recomputes; Esc closes it; the next opening shows the same dialog with what was typed.
    void ctrlROpensTheDialogFilledFromTheComposition() {
        registerBlock();
        QString title, unit, mc, surface, density, family, diameter;
        m_modals.expect([&](QWidget* modal) {
            title = modal->windowTitle();
            unit = combo(modal, "Feeder.Unit")->currentText();
            mc = box(modal, "Feeder.Mc")->text();
            surface = box(modal, "Feeder.Surface")->text();
            density = box(modal, "Feeder.Density")->text();
            family = combo(modal, "Feeder.Family")->currentText();
            type(modal, "Feeder.HeightRatio", "1");
            diameter = label(modal, "Feeder.Diameter")->text();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::keyClick(Find<QLineEdit>(m_form.get(), "Text1(0)"), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(title, QStringLiteral("押湯計算"));
        QCOMPARE(unit, QStringLiteral("Unit1 直方体 Mc=2.30"));
        QCOMPARE(mc, QStringLiteral("2.30"));
        QCOMPARE(surface, QStringLiteral("1300"));
        QCOMPARE(density, QStringLiteral("7.3"));
        QCOMPARE(family, QStringLiteral("ねずみ鋳鉄"));  // "FC250 ねずみ鋳鉄_7.3"
        QCOMPARE(diameter, QStringLiteral("130"));       // 0.2·D >= 1.1·2.30
        auto* dialog = m_form->findChild<FeederDialog*>();
        QVERIFY(dialog != nullptr && !dialog->isVisible());

        QString kept;
        m_modals.expect([&](QWidget* modal) {
            kept = box(modal, "Feeder.HeightRatio")->text();
            QVERIFY(modal == dialog);
            QTest::mouseClick(modal->findChild<QPushButton*>("Feeder.Close"), Qt::LeftButton);
        });
        m_form->findChild<QAction*>("feederMenu")->trigger();
        QCOMPARE(kept, QStringLiteral("1"));
        QCOMPARE(m_form->findChildren<FeederDialog*>().size(), 1);
    }

    // Enter walks the boxes top to bottom and never closes the dialog or presses a button.
    void enterMovesToTheNextBox() {
        registerBlock();
        QStringList walked;
        bool stillOpen = false;
        m_modals.expect([&](QWidget* modal) {
            box(modal, "Feeder.Mc")->setFocus();
            for (int i = 0; i < 15; ++i) {
                walked << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            stillOpen = modal->isVisible();
            walked << QApplication::focusWidget()->objectName();
            static_cast<QDialog*>(modal)->reject();
        });
        m_form->findChild<QAction*>("feederMenu")->trigger();
        const QStringList expected = {
            "Feeder.Mc",          "Feeder.Surface", "Feeder.Volume",       "Feeder.CastWeight",
            "Feeder.Density",     "Feeder.Ratio",   "Feeder.NeckRatio",    "Feeder.Shrinkage",
            "Feeder.HeightRatio", "Feeder.Count",   "Feeder.Mef",          "Feeder.Efficiency",
            "Feeder.Step",        "Feeder.B",       "Feeder.GatingWeight", "Feeder.GatingWeight"};
        QCOMPARE(walked, expected);
        QVERIFY(stillOpen);
        QVERIFY2(!report().contains(QStringLiteral("[押湯]")), "Enter pressed the append");
    }

    // Tab walks every control of the dialog top to bottom, the buttons last.
    void tabOrderIsTopToBottom() {
        registerBlock();
        QStringList walked;
        m_modals.expect([&](QWidget* modal) {
            combo(modal, "Feeder.Unit")->setFocus();
            for (int i = 0; i < 23; ++i) {
                walked << QApplication::focusWidget()->objectName();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            static_cast<QDialog*>(modal)->reject();
        });
        m_form->findChild<QAction*>("feederMenu")->trigger();
        const QStringList expected = {
            "Feeder.Unit",       "Feeder.Mc",        "Feeder.Surface", "Feeder.Volume",
            "Feeder.CastWeight", "Feeder.Density",   "Feeder.Family",  "Feeder.Ratio",
            "Feeder.NeckRatio",  "Feeder.Shrinkage", "Feeder.Type",    "Feeder.HeightRatio",
            "Feeder.Count",      "Feeder.Sleeve",    "Feeder.Mef",     "Feeder.Efficiency",
            "Feeder.Step",       "Feeder.Deduct",    "Feeder.B",       "Feeder.GatingWeight",
            "Feeder.Append",     "Feeder.Close",     "Feeder.Unit"};
        QCOMPARE(walked, expected);
    }

    // The status line: red for an error, dark orange for the warning, with the model's texts;
    // the drawing follows the type and the found diameter.
    void statusColoursAndDrawing() {
        registerBlock();
        QColor errorColour, warningColour;
        QString error, warning;
        bool drawnSide = false, drawnNone = false;
        m_modals.expect([&](QWidget* modal) {
            type(modal, "Feeder.Efficiency", "2");
            error = label(modal, "Feeder.Status")->text();
            errorColour = label(modal, "Feeder.Status")->palette().color(QPalette::WindowText);
            drawnNone = !modal->findChild<FeederDrawing*>()->shape().has_value();
            QCOMPARE(combo(modal, "Feeder.Sleeve")->currentText(), QStringLiteral("任意"));
            choose(modal, "Feeder.Sleeve", 0);
            QCOMPARE(box(modal, "Feeder.Efficiency")->text(), QStringLiteral("14"));
            choose(modal, "Feeder.Type", 1);
            type(modal, "Feeder.NeckRatio", "5");
            warning = label(modal, "Feeder.Status")->text();
            warningColour = label(modal, "Feeder.Status")->palette().color(QPalette::WindowText);
            const auto& shape = modal->findChild<FeederDrawing*>()->shape();
            drawnSide = shape && shape->type == feeder::FeederType::Side &&
                        shape->diameterMm == label(modal, "Feeder.Diameter")->text().toDouble();
            static_cast<QDialog*>(modal)->reject();
        });
        m_form->findChild<QAction*>("feederMenu")->trigger();
        QCOMPARE(error, QStringLiteral("押湯効率が体積収縮率以下のため補給できません"));
        QCOMPARE(errorColour, QColor(200, 0, 0));
        QVERIFY(drawnNone);
        QCOMPARE(warning, QStringLiteral("ネックが押湯径より太くなります"));
        QCOMPARE(warningColour, QColor(200, 100, 0));
        QVERIFY(drawnSide);
    }

    // The append button puts the block into the main window's report area at once; the check
    // box and the combos reach the model.
    void appendShowsTheBlockInTheReportArea() {
        registerBlock();
        QString shownWhileOpen;
        m_modals.expect([&](QWidget* modal) {
            QTest::mouseClick(modal->findChild<QCheckBox*>("Feeder.Deduct"), Qt::LeftButton);
            choose(modal, "Feeder.Family", 0);
            QTest::mouseClick(modal->findChild<QPushButton*>("Feeder.Append"), Qt::LeftButton);
            shownWhileOpen = report();
            static_cast<QDialog*>(modal)->reject();
        });
        m_form->findChild<QAction*>("feederMenu")->trigger();
        const model::FeederModel& feeder = m_form->windowModel().Feeder();
        QCOMPARE(feeder.Text(model::FeederControl::Deduct), std::optional<std::string>("1"));
        QCOMPARE(feeder.Text(model::FeederControl::Ratio), std::optional<std::string>("1.2"));
        QVERIFY(shownWhileOpen.contains(QStringLiteral("\n[押湯]\n 対象ユニット : Unit1")));
        QVERIFY(shownWhileOpen.contains(QStringLiteral(" 接触面を鋳物の放熱面から除く : する\n")));
        QString shownAfter = QString::fromStdString(m_form->windowModel().ReportText());
        shownAfter.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(report(), shownAfter);
    }

    // On its screen the whole dialog shows with its status line and buttons; on a screen too short
    // for it (run again on a 1024 x 600 screen) the groups scroll and Enter brings the next box
    // into view; on a desktop-sized screen it keeps its design size.
    void fitsItsScreenWithStatusAndButtonsInView() {
        registerBlock();
        QRect frame, available;  // the dialog with its frame, the screen's room
        QStringList outside;
        bool scrolls = false, lastBoxInView = false;
        m_modals.expect([&](QWidget* modal) {
            frame = modal->frameGeometry();
            available = modal->screen()->availableGeometry();
            for (const char* name : {"Feeder.Status", "Feeder.Append", "Feeder.Close"}) {
                const auto* widget = modal->findChild<QWidget*>(name);
                const QRect shown(widget->mapTo(modal, QPoint()), widget->size());
                if (!widget->isVisible() || !modal->rect().contains(shown)) {
                    outside << name;
                }
            }
            const auto* scroll = modal->findChild<QScrollArea*>("Feeder.Scroll");
            scrolls = scroll != nullptr && scroll->verticalScrollBar()->isVisible();
            box(modal, "Feeder.B")->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            const QLineEdit* last = box(modal, "Feeder.GatingWeight");
            const QWidget* view = scroll != nullptr ? scroll->viewport() : modal;
            const QRect lastRect(last->mapTo(view, QPoint()), last->size());
            lastBoxInView = last->hasFocus() && view->rect().contains(lastRect);
            static_cast<QDialog*>(modal)->reject();
        });
        m_form->findChild<QAction*>("feederMenu")->trigger();
        // Where it stands is QDialog's placing over the main window; its size must leave room.
        QVERIFY2(frame.width() <= available.width() && frame.height() <= available.height(),
                 "the dialog is larger than the screen's available area");
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ") + " not in view"));
        QVERIFY(lastBoxInView);
        QCOMPARE(scrolls, available.height() < 900);
    }

  private:
    // The worked block 200 x 150 x 100 mm, registered into Unit1.
    void registerBlock() {
        for (const auto& [name, text] : {std::pair{"Text1(0)", "200"}, std::pair{"Text2(0)", "150"},
                                         std::pair{"Text3(0)", "100"}}) {
            auto* edit = Find<QLineEdit>(m_form.get(), name);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(text));
        }
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "enter(0)"), Qt::LeftButton);
        QTest::mouseClick(Find<QPushButton>(m_form.get(), "Unit(0)"), Qt::LeftButton);
    }
    static QLineEdit* box(QWidget* dialog, const char* name) {
        return dialog->findChild<QLineEdit*>(name);
    }
    static QLabel* label(QWidget* dialog, const char* name) {
        return dialog->findChild<QLabel*>(name);
    }
    static QComboBox* combo(QWidget* dialog, const char* name) {
        return dialog->findChild<QComboBox*>(name);
    }
    static void type(QWidget* dialog, const char* name, const QString& text) {
        QLineEdit* edit = box(dialog, name);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // A user's choice in a combo: the item made current and `activated` raised, as a click does.
    static void choose(QWidget* dialog, const char* name, int position) {
        QComboBox* list = combo(dialog, name);
        list->setCurrentIndex(position);
        emit list->activated(position);
    }
    QString report() const { return Find<QTextEdit>(m_form.get(), "RichTextBox1")->toPlainText(); }
};

QUORVEL_WINDOW_TEST_MAIN(FeederDialogTest)
#include "feeder_dialog_test.moc"

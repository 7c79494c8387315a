// The gating dialog over its window model: captions, typing and choices recompute, boxes the
// method or gate position leaves out are disabled, the status colours, the Enter chain and the
// tab order, the drawing, the append button, Esc and 閉じる.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "shell/gating_dialog.h"
#include "shell/gating_drawing.h"

using quorvel::gating::Field;
using quorvel::gating::Output;
using quorvel::model::GatingCombo;
using quorvel::model::GatingControl;
using quorvel::model::GatingModel;
using quorvel::shell::GatingDialog;
using quorvel::shell::GatingDrawing;

namespace {

// GatingControl is built implicitly from a Field, an Output or a GatingCombo, so one function
// names all three. The lookups below work only while the dialog gives its widgets the model's
// names as object names.
QString Name(const GatingControl& control) {
    return QString::fromStdString(quorvel::model::GatingControlName(control));
}

// The values a test starts from. captionsAndGroups expects the 25 and the 3 back in the CastWeight
// and FeederWeight boxes, and the sums in the other tests build on them.
quorvel::model::GatingOpening GreyIron() {
    quorvel::feeder::MaterialInForce material;
    material.position = 0;
    material.entry = "FC250 ねずみ鋳鉄 7.3";
    return {"25", "3", material, "7.3"};
}

}  // namespace

// Qt Test runs init before and cleanup after each test slot, so every test gets a new model and a
// new dialog, and nothing typed or chosen in one reaches the next.
class GatingDialogTest : public QObject {
    Q_OBJECT

  private:
    GatingModel m_model;
    // Declared after m_model, so it is destroyed first and the dialog does not outlive the model
    // it was constructed with.
    std::unique_ptr<GatingDialog> m_dialog;
    // Counts calls of the callback given to the dialog, the only trace an append leaves in these
    // tests.
    int m_appends = 0;

    QLineEdit* box(Field f) const { return m_dialog->findChild<QLineEdit*>(Name(f)); }
    QComboBox* combo(GatingCombo c) const { return m_dialog->findChild<QComboBox*>(Name(c)); }
    // A missing label gives a marker instead of an empty string, because statusColours expects an
    // empty text when a result is blanked and a lost widget must not pass for that.
    QString label(Output o) const {
        auto* l = m_dialog->findChild<QLabel*>(Name(o));
        return l ? l->text() : QStringLiteral("<none>");
    }
    // setCurrentIndex alone does not raise `activated`, which Qt keeps for a user's choice, so it
    // is emitted by hand. That also lets a test choose the position already current. A failed
    // check here returns from this helper only, not from the calling test.
    void choose(GatingCombo c, int position) {
        QComboBox* widget = combo(c);
        QVERIFY(widget);
        widget->setCurrentIndex(position);
        emit widget->activated(position);
    }

  private slots:
    void init() {
        m_model = GatingModel();
        m_model.Open(GreyIron());
        m_appends = 0;
        // With no parent, the unique_ptr is the sole owner.
        m_dialog = std::make_unique<GatingDialog>(
            m_model, [this] { ++m_appends; }, nullptr);
        // show() rather than exec(): the dialog is modal, but the test must go on running while it
        // is open. The wait comes before any test relies on focus or sizes.
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    }
    // Destroys the dialog before the next init assigns a new model over m_model.
    void cleanup() { m_dialog.reset(); }

    void captionsAndGroups() {
        QCOMPARE(m_dialog->windowTitle(), QStringLiteral("湯口方案"));
        QVERIFY(m_dialog->isModal());
        QStringList titles;
        // findChildren searches the whole tree, so the comparison below fixes both the set of
        // groups and their order; a nested or additional group box would fail it.
        for (const QGroupBox* group : m_dialog->findChildren<QGroupBox*>()) {
            titles << group->title();
        }
        QCOMPARE(titles, (QStringList{"重量", "注湯時間", "湯口系", "流速"}));
        auto* append = m_dialog->findChild<QPushButton*>("Gating.Append");
        QVERIFY(append);
        QCOMPARE(append->text(), QStringLiteral("構成レポートに追記(&A)"));
        QCOMPARE(combo(GatingCombo::Family)->currentText(), QStringLiteral("ねずみ鋳鉄"));
        QCOMPARE(combo(GatingCombo::Method)->count(), 6);
        QCOMPARE(box(Field::CastWeight)->text(), QStringLiteral("25"));
        QCOMPARE(box(Field::FeederWeight)->text(), QStringLiteral("3"));
    }

    // Every result value is as tall as an input box and lies inside its group with room to
    // spare: the last rows of 湯口系 and 流速 have no box beside them to hold them open.
    void resultRowsAreNotSqueezed() {
        const int boxHeight = box(Field::Head)->height();
        for (std::size_t i = 0; i < quorvel::gating::kOutputCount; ++i) {
            // Outputs are walked by enum value, so one added to the enum is checked too and needs
            // a QLabel placed directly in a group box.
            const auto output = static_cast<Output>(i);
            if (output == Output::VelocityNote || output == Output::Status) {
                continue;  // a line of text, not a value box
            }
            auto* value = m_dialog->findChild<QLabel*>(Name(output));
            QVERIFY(value);
            auto* group = qobject_cast<QGroupBox*>(value->parentWidget());
            QVERIFY2(group, qPrintable(Name(output)));
            QVERIFY2(value->height() >= boxHeight, qPrintable(Name(output)));
            // Label coordinates are relative to the parent; mapTo puts them in the group's own
            // coordinates, those of contentsRect.
            const QRect inGroup(value->mapTo(group, QPoint(0, 0)), value->size());
            // The bottom edge is drawn in by 3 pixels: with contents rows 0 to 99, a value must
            // end at row 96 or above.
            QVERIFY2(group->contentsRect().adjusted(0, 0, 0, -3).contains(inGroup),
                     qPrintable(Name(output)));
        }
    }

    void typingAndChoosingRecompute() {
        QLineEdit* gating = box(Field::GatingWeight);
        gating->setFocus();
        gating->selectAll();
        QTest::keyClicks(gating, QStringLiteral("2"));
        // 25 for the casting, 3 for the feeders and the 2 just typed make 30.00.
        QCOMPARE(label(Output::PouredWeight), QStringLiteral("30.00"));
        QCOMPARE(label(Output::EffectiveHead), QStringLiteral("187.5"));  // 見切り at start-up
        choose(GatingCombo::Position, 0);
        QCOMPARE(label(Output::ChokeArea), QStringLiteral("298.8"));
        QCOMPARE(label(Output::VelocityNote), QStringLiteral("堰の流速が限界流速を超えています"));
        auto* drawing = m_dialog->findChild<GatingDrawing*>();
        QVERIFY(drawing);
        QVERIFY(drawing->picture().computed);
        QCOMPARE(drawing->picture().choke, quorvel::gating::Choke::Ingate);
        QCOMPARE(QString::fromStdString(drawing->picture().sprueText),
                 QStringLiteral("φ27.6 → φ27.6 mm"));
        // Choosing a family sets its boxes, even at the position it already has.
        QTest::keyClicks(box(Field::RatioIngate), QStringLiteral("9"));
        // The 9 typed above has changed the ratio, so 0.5 can only come from the family's own
        // values being written over it.
        choose(GatingCombo::Family, 2);
        QCOMPARE(box(Field::RatioIngate)->text(), QStringLiteral("0.5"));
    }

    void unusedBoxesAreDisabled() {
        QVERIFY(box(Field::Fluidity)->isEnabled());
        QVERIFY(!box(Field::Coefficient)->isEnabled());
        QVERIFY(box(Field::UpperHeight)->isEnabled());  // 見切り
        // Method 3 swaps the inputs: the coefficient opens, while fluidity, thickness and time
        // close. The gate position is untouched, so the heights are tested separately below.
        choose(GatingCombo::Method, 3);
        QVERIFY(!box(Field::Fluidity)->isEnabled());
        QVERIFY(!box(Field::Thickness)->isEnabled());
        QVERIFY(box(Field::Coefficient)->isEnabled());
        QVERIFY(!box(Field::Time)->isEnabled());
        // Position 0 uses neither height, position 2 the casting height only, and the position at
        // start-up also the upper height.
        choose(GatingCombo::Position, 0);
        QVERIFY(!box(Field::CastingHeight)->isEnabled());
        QVERIFY(!box(Field::UpperHeight)->isEnabled());
        choose(GatingCombo::Position, 2);
        QVERIFY(box(Field::CastingHeight)->isEnabled());
        QVERIFY(!box(Field::UpperHeight)->isEnabled());
        QCOMPARE(box(Field::UpperHeight)->text(), QStringLiteral("50"));  // kept for later
    }

    void statusColours() {
        auto* status = m_dialog->findChild<QLabel*>("Gating.Status");
        QVERIFY(status);
        QTest::keyClicks(box(Field::Head), QStringLiteral("x"));
        QCOMPARE(status->text(), QStringLiteral("入力を確認してください：鋳込み高さH"));
        const QColor error = status->palette().color(QPalette::WindowText);
        QCOMPARE(error, QColor(200, 0, 0));
        // An error blanks the results and marks the drawing as not computed; the warning further
        // down leaves the results standing.
        QCOMPARE(label(Output::PouredWeight), QString());
        QVERIFY(!m_dialog->findChild<GatingDrawing*>()->picture().computed);

        box(Field::Head)->clear();
        QTest::keyClicks(box(Field::Head), QStringLiteral("200"));
        // Nothing is selected first, so the zeros go behind the 3 from init. The weight is then
        // far above the 450 kg limit of the formula.
        QTest::keyClicks(box(Field::FeederWeight), QStringLiteral("000"));  // 3000 kg of feeders
        QCOMPARE(status->text(), QStringLiteral("式の適用範囲外です（450kg未満の式）"));
        QCOMPARE(status->palette().color(QPalette::WindowText), QColor(200, 100, 0));
        QVERIFY(!label(Output::IngateWidth).isEmpty());
    }

    void enterMovesAlongTheUsedBoxes() {
        box(Field::CastWeight)->setFocus();
        QTest::keyClick(box(Field::CastWeight), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(Field::Count));
        // With fluidity, thickness and time disabled by this method, Enter must pass over them:
        // from GatingWeight to Coefficient, then on to Head.
        choose(GatingCombo::Method, 3);
        box(Field::GatingWeight)->setFocus();
        QTest::keyClick(box(Field::GatingWeight), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), box(Field::Coefficient));
        // The box entered has its whole text selected, so typing replaces the old value.
        QCOMPARE(box(Field::Coefficient)->selectedText(), box(Field::Coefficient)->text());
        QTest::keyClick(box(Field::Coefficient), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), box(Field::Head));
        // Enter never presses a button or closes the dialog.
        box(Field::VelocityLimit)->setFocus();
        QTest::keyClick(box(Field::VelocityLimit), Qt::Key_Return);
        QVERIFY(m_dialog->isVisible());
        QCOMPARE(m_appends, 0);
    }

    void tabOrderTopToBottom() {
        QStringList order;
        QWidget* w = combo(GatingCombo::Family);
        // The focus chain is a ring, so the walk ends on returning to the family combo; the bound
        // stops it if that never happens. Unlike the Tab key, nextInFocusChain also visits
        // disabled widgets, so boxes the current method leaves out are still listed.
        for (int i = 0; i < 1000; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            if (w == combo(GatingCombo::Family)) {
                break;
            }
        }
        QStringList boxes;
        for (const QString& name : order) {
            if (name.startsWith("Gating.") && m_dialog->findChild<QLineEdit*>(name)) {
                boxes << name;
            }
        }
        QStringList expected;
        // The expected order is the order of the Field enum, so moving a field there means moving
        // its box in the dialog's tab order as well.
        for (std::size_t i = 0; i < quorvel::gating::kFieldCount; ++i) {
            expected << Name(static_cast<Field>(i));
        }
        // Joined into single strings so that a failure prints both orders.
        QCOMPARE(boxes.join(" "), expected.join(" "));
        QVERIFY(order.indexOf("Gating.Method") < order.indexOf("Gating.Fluidity"));
        QVERIFY(order.indexOf("Gating.Position") < order.indexOf("Gating.Head"));
        QVERIFY(order.indexOf("Gating.VelocityLimit") < order.indexOf("Gating.Append"));
    }

    void appendEscAndClose() {
        auto* append = m_dialog->findChild<QPushButton*>("Gating.Append");
        QTest::mouseClick(append, Qt::LeftButton);
        QCOMPARE(m_appends, 1);
        QVERIFY(m_dialog->isVisible());
        // Esc only hides the dialog. The object stays alive, so the same one is shown again to try
        // the close button.
        QTest::keyClick(m_dialog.get(), Qt::Key_Escape);
        QVERIFY(!m_dialog->isVisible());
        m_dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
        auto* close = m_dialog->findChild<QPushButton*>("GatingClose");
        QCOMPARE(close->text(), QStringLiteral("閉じる"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!m_dialog->isVisible());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(GatingDialogTest)
#include "gating_dialog_test.moc"

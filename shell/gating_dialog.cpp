/*
 * Builds the dialog's input boxes, combos and result labels and keeps them in step with the gating
 * model. Each widget is recorded in a list beside its model key, and those lists drive everything
 * afterwards. A user's edit or choice goes to the model first, then refresh() rewrites every
 * recorded widget and the drawing from it, so one change can alter any other text, enabled state
 * or result. Construction has a fixed order: groups and buttons must exist before the scroll area
 * takes them and before the first refresh. Enter in a box is caught by an event filter that moves
 * the focus along a chain chosen by the model.
 */
#include "shell/gating_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/dialog_scroll.h"
#include "shell/form_widgets.h"
#include "shell/gating_drawing.h"

namespace quorvel::shell {

namespace {

using gating::Field;
using gating::Output;
using model::GatingCombo;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// Fields, combos, outputs and buttons all convert to model::GatingControl, so every name that
// follows the batch goes through this one function.
QString ObjectName(const model::GatingControl& control) {
    return ToQt(model::GatingControlName(control));
}

// The captions with units, beside the boxes and results.
QString BoxCaption(Field field) {
    // There is no default case, so a compiler that warns about unhandled enumerators points here
    // when a Field is added; without a case its caption would be empty.
    switch (field) {
        case Field::CastWeight:
            return QStringLiteral("製品重量 (kg)");
        case Field::Count:
            return QStringLiteral("1枠の個数");
        case Field::FeederWeight:
            return QStringLiteral("押湯重量 (kg/個)");
        case Field::GatingWeight:
            return QStringLiteral("湯口系重量 (kg)");
        case Field::Fluidity:
            return QStringLiteral("流動性F (インチ)");
        case Field::Thickness:
            return QStringLiteral("平均肉厚T (mm)");
        case Field::Coefficient:
            return QStringLiteral("係数K");
        case Field::Time:
            return QStringLiteral("注湯時間 (s)");
        case Field::Head:
            return QStringLiteral("鋳込み高さH (mm)");
        case Field::CastingHeight:
            return QStringLiteral("製品高さC (mm)");
        case Field::UpperHeight:
            return QStringLiteral("上型側高さP (mm)");
        case Field::MeltDensity:
            return QStringLiteral("溶湯密度 (g/cm³)");
        case Field::Discharge:
            return QStringLiteral("流量係数");
        case Field::RatioSprue:
            return QStringLiteral("湯口比 湯口");
        case Field::RatioRunner:
            return QStringLiteral("湯口比 湯道");
        case Field::RatioIngate:
            return QStringLiteral("湯口比 堰");
        case Field::Runners:
            return QStringLiteral("湯道本数");
        case Field::Ingates:
            return QStringLiteral("堰数");
        case Field::RunnerShape:
            return QStringLiteral("湯道断面比 (高さ/幅)");
        case Field::IngateThickness:
            return QStringLiteral("堰厚さ (mm)");
        case Field::BasinDepth:
            return QStringLiteral("受口湯面高さ (mm)");
        case Field::VelocityLimit:
            return QStringLiteral("限界流速 (m/s)");
    }
    return {};
}

QString ResultCaption(Output output) {
    switch (output) {
        case Output::PouredWeight:
            return QStringLiteral("注湯重量 (kg)");
        case Output::Yield:
            return QStringLiteral("歩留まり (%)");
        case Output::PouringTime:
            return QStringLiteral("注湯時間 (s)");
        case Output::PouringRate:
            return QStringLiteral("注湯速度 (kg/s)");
        case Output::EffectiveHead:
            return QStringLiteral("有効ヘッド (mm)");
        case Output::ChokeVelocity:
            return QStringLiteral("チョーク流速 (m/s)");
        case Output::ChokeArea:
            return QStringLiteral("チョーク断面積 (mm²)");
        case Output::Choke:
            return QStringLiteral("チョーク");
        case Output::System:
            return QStringLiteral("湯口系");
        case Output::SprueArea:
            return QStringLiteral("湯口断面積 (mm²)");
        case Output::SprueDiameter:
            return QStringLiteral("湯口底径 (mm)");
        case Output::SprueTopDiameter:
            return QStringLiteral("湯口上径 (mm)");
        case Output::RunnerArea:
            return QStringLiteral("湯道断面積計 (mm²)");
        case Output::RunnerHeight:
            return QStringLiteral("湯道高さ (mm)");
        case Output::RunnerNarrowWidth:
            return QStringLiteral("湯道幅 狭 (mm)");
        case Output::RunnerWideWidth:
            return QStringLiteral("湯道幅 広 (mm)");
        case Output::IngateArea:
            return QStringLiteral("堰断面積計 (mm²)");
        case Output::IngateWidth:
            return QStringLiteral("堰幅 (mm)");
        case Output::SprueVelocity:
            return QStringLiteral("湯口流速 (m/s)");
        case Output::RunnerVelocity:
            return QStringLiteral("湯道流速 (m/s)");
        case Output::IngateVelocity:
            return QStringLiteral("堰流速 (m/s)");
        case Output::RequiredIngateRatio:
            return QStringLiteral("限界流速になる堰比 (堰/湯口)");
        // These two are lines of text without a caption: createGroups and createButtons place them
        // directly with addResult.
        case Output::VelocityNote:
        case Output::Status:
            break;
    }
    return {};
}

QString ComboCaption(GatingCombo combo) {
    switch (combo) {
        case GatingCombo::Family:
            return QStringLiteral("材質系");
        case GatingCombo::Method:
            return QStringLiteral("注湯時間の式");
        case GatingCombo::TimeBasis:
            return QStringLiteral("式の重量W");
        case GatingCombo::Position:
            return QStringLiteral("堰の位置");
    }
    return {};
}

// Every kind other than Warning gets the error colour.
QColor StatusColour(feeder::StatusKind kind) {
    return kind == feeder::StatusKind::Warning ? colours::StatusWarning() : colours::StatusError();
}

// A group: inputs on the left (caption, box), results on the right (caption, value).
struct GroupRows {
    // Columns 0 and 1 hold an input's caption and box, column 2 is a gap, and columns 3 and 4 hold
    // a result's caption and value.
    QGridLayout* grid;
    // The next free row on each side. The two sides advance separately, so inputs and results
    // share rows without belonging together.
    int inputRow = 0;
    int resultRow = 0;
};

}  // namespace

// The model is held by reference and must outlive the dialog; the callback is moved in and may be
// empty.
GatingDialog::GatingDialog(model::GatingModel& model, std::function<void()> append, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_model(model),
      m_append(std::move(append)) {
    setObjectName(QStringLiteral("GatingDialog"));
    setWindowTitle(QStringLiteral("湯口方案"));
    setModal(true);
    // The groups and the drawing scroll where the screen is too short for them; the status line
    // and the buttons below always show.
    m_content = new QWidget;
    // Both calls must come before DialogScroll, which takes the filled content and the m_bottom
    // layout, and before refresh(), which uses m_status, m_note and m_drawing without a null
    // check.
    createGroups();
    createButtons();
    m_scroll = new DialogScroll(this, m_content, m_bottom, QStringLiteral("GatingScroll"));
    refresh();
}

// Makes the box for one field and records it in m_boxes, where refresh() finds it to fill and
// eventFilter() to move the focus.
QLineEdit* GatingDialog::addBox(Field field) {
    auto* box = new QLineEdit(this);
    box->setObjectName(ObjectName(field));
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(90);
    // Lets eventFilter() see Enter before the box does.
    box->installEventFilter(this);
    // textEdited reports only the user's typing, not setText, so the refresh in this handler
    // cannot trigger it again.
    connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        m_model.EditText(field, text.toStdString());
        refresh();
    });
    m_boxes.push_back({field, box});
    return box;
}

// Makes a combo whose item positions are the model's own: the items keep the order of
// GatingComboItems, because Select and Position exchange bare indexes. Sorting or filtering the
// items here would break that link.
QComboBox* GatingDialog::addCombo(GatingCombo combo) {
    auto* widget = new QComboBox(this);
    widget->setObjectName(ObjectName(combo));
    for (const std::string_view item : model::GatingComboItems(combo)) {
        // A string_view need not end in a null character, so its size is passed along.
        widget->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
    }
    // `activated`: every choice of the user, also of the item already selected.
    connect(widget, &QComboBox::activated, this, [this, combo](int position) {
        // setCurrentIndex does not emit activated, so the refresh that follows does not come back
        // here.
        m_model.Select(combo, position);
        refresh();
    });
    m_combos.push_back({combo, widget});
    return widget;
}

// Makes a sunken value label and records it for refresh(). The status line and the velocity note
// come from here as well, so that they are filled like any result; their callers then take off the
// frame and align them left.
QLabel* GatingDialog::addResult(Output output) {
    auto* label = new QLabel(this);
    label->setObjectName(ObjectName(output));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setMinimumWidth(72);
    m_results.push_back({output, label});
    return label;
}

void GatingDialog::createGroups() {
    // Two columns under the family row: 重量, 注湯時間 and the drawing on the left, 湯口系 and
    // 流速 on the right.
    auto* outer = new QGridLayout(m_content);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    // The columns join the outer grid before they are filled, so a widget added to them later
    // becomes a child of m_content and scrolls with it, although it was created with the dialog as
    // parent.
    outer->addLayout(left, 1, 0);
    outer->addLayout(right, 1, 1);

    auto* familyRow = new QHBoxLayout;
    familyRow->addWidget(new QLabel(ComboCaption(GatingCombo::Family), this));
    familyRow->addWidget(addCombo(GatingCombo::Family));
    auto* editable =
        new QLabel(QStringLiteral("材質系を選ぶと溶湯密度・流量係数・注湯時間の式・係数K・湯口比が"
                                  "その初期値になります。どの値も編集できます。"),
                   this);
    editable->setObjectName(QStringLiteral("GatingEditableNote"));
    // The stretch gives the note all the spare width of the row.
    familyRow->addWidget(editable, 1);
    // Row 0 spans both columns. Adding the row here also moves its widgets from the dialog to
    // m_content.
    outer->addLayout(familyRow, 0, 0, 1, 2);

    // Adds a titled group to the end of a column and returns its grid with both row counters at 0.
    // The GroupRows is returned by value; the helpers below take it by reference to advance the
    // counters.
    const auto group = [this](QBoxLayout* column, const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        grid->setVerticalSpacing(3);
        // Keeps the results at least 12 pixels away from the input boxes.
        grid->setColumnMinimumWidth(2, 12);
        column->addWidget(box);
        return GroupRows{grid};
    };
    // Puts a caption and its widget on the next input row; the result side is not touched.
    const auto input = [this](GroupRows& rows, QWidget* widget, const QString& caption) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(widget);
        rows.grid->addWidget(label, rows.inputRow, 0);
        rows.grid->addWidget(widget, rows.inputRow, 1);
        ++rows.inputRow;
    };
    const auto box = [this, input](GroupRows& rows, Field field) {
        input(rows, addBox(field), BoxCaption(field));
    };
    // A combo on a row of its own across the group; the results start below it.
    const auto combo = [this](GroupRows& rows, GatingCombo c) {
        auto* label = new QLabel(ComboCaption(c), this);
        QComboBox* widget = addCombo(c);
        label->setBuddy(widget);
        rows.grid->addWidget(label, rows.inputRow, 0);
        rows.grid->addWidget(widget, rows.inputRow, 1, 1, 4);
        // Both counters move on together because the combo covers columns 1 to 4, where results
        // would go. In 注湯時間 the two combos take rows 0 and 1, so the boxes fill rows 2 to 5 and
        // the results rows 2 and 3. Combos therefore have to be added before any box or result of
        // their group.
        rows.resultRow = ++rows.inputRow;
    };
    // A result is as tall as an input box, so that a row with no box beside it (the last ones
    // of 湯口系 and 流速) is not squeezed against its group's edge.
    const int rowHeight = QLineEdit().sizeHint().height();
    const auto result = [this, rowHeight](GroupRows& rows, Output output) {
        QLabel* value = addResult(output);
        value->setMinimumHeight(rowHeight);
        rows.grid->addWidget(new QLabel(ResultCaption(output), this), rows.resultRow, 3);
        rows.grid->addWidget(value, rows.resultRow, 4);
        ++rows.resultRow;
    };

    GroupRows weights = group(left, QStringLiteral("重量"));
    // The order of the list is the order of the rows: four boxes in rows 0 to 3, with the two
    // results beside the first two.
    for (const Field f :
         {Field::CastWeight, Field::Count, Field::FeederWeight, Field::GatingWeight}) {
        box(weights, f);
    }
    result(weights, Output::PouredWeight);
    result(weights, Output::Yield);

    GroupRows time = group(left, QStringLiteral("注湯時間"));
    combo(time, GatingCombo::Method);
    combo(time, GatingCombo::TimeBasis);
    for (const Field f : {Field::Fluidity, Field::Thickness, Field::Coefficient, Field::Time}) {
        box(time, f);
    }
    result(time, Output::PouringTime);
    result(time, Output::PouringRate);

    // The combo takes row 0, the 13 boxes rows 1 to 13 and the 14 results rows 1 to 14, so the
    // last result stands without a box beside it.
    GroupRows system = group(right, QStringLiteral("湯口系"));
    combo(system, GatingCombo::Position);
    for (const Field f : {Field::Head, Field::CastingHeight, Field::UpperHeight, Field::MeltDensity,
                          Field::Discharge, Field::RatioSprue, Field::RatioRunner,
                          Field::RatioIngate, Field::Runners, Field::Ingates, Field::RunnerShape,
                          Field::IngateThickness, Field::BasinDepth}) {
        box(system, f);
    }
    for (const Output o :
         {Output::EffectiveHead, Output::ChokeVelocity, Output::ChokeArea, Output::Choke,
          Output::System, Output::SprueArea, Output::SprueDiameter, Output::SprueTopDiameter,
          Output::RunnerArea, Output::RunnerHeight, Output::RunnerNarrowWidth,
          Output::RunnerWideWidth, Output::IngateArea, Output::IngateWidth}) {
        result(system, o);
    }
    GroupRows velocity = group(right, QStringLiteral("流速"));
    box(velocity, Field::VelocityLimit);
    for (const Output o : {Output::SprueVelocity, Output::RunnerVelocity, Output::IngateVelocity,
                           Output::RequiredIngateRatio}) {
        result(velocity, o);
    }
    // Recorded as a result, so refresh() sets its text; only its look differs from the other
    // values.
    m_note = addResult(Output::VelocityNote);
    m_note->setFrameStyle(QFrame::NoFrame);
    m_note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The note goes below the longer side, across all five columns. Here one input and four
    // results give max(1, 4) = 4, the first row free on both sides.
    velocity.grid->addWidget(m_note, std::max(velocity.inputRow, velocity.resultRow), 0, 1, 5);

    // Takes up the spare height, so the groups stay at the top when the other column is taller.
    right->addStretch(1);

    m_drawing = new GatingDrawing(this);
    m_drawing->setObjectName(QStringLiteral("GatingDrawing"));
    left->addWidget(m_drawing);
    left->addStretch(1);
}

// Builds the row that stays visible below the scrolling part. The layout is made without a parent;
// the constructor passes it to DialogScroll.
void GatingDialog::createButtons() {
    m_bottom = new QHBoxLayout;
    m_status = addResult(Output::Status);
    m_status->setFrameStyle(QFrame::NoFrame);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The status line takes the spare width, which keeps the buttons at the right end.
    m_bottom->addWidget(m_status, 1);
    auto* append = new QPushButton(QStringLiteral("構成レポートに追記(&A)"), this);
    append->setObjectName(ObjectName(model::GatingButton::Append));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("GatingClose"));
    // Enter in a box moves on along the chain; it never presses a button.
    for (QPushButton* button : {append, close}) {
        // Buttons inside a QDialog are auto-default unless told otherwise, so both flags have to
        // be cleared.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(append, &QPushButton::clicked, this, [this] {
        // Calling an empty std::function throws, so a dialog without a callback ignores the click.
        if (m_append) {
            m_append();
        }
    });
    // Edits reach the model as they are typed, so closing has nothing to apply and takes nothing
    // back.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_bottom->addWidget(append);
    m_bottom->addWidget(close);
}

// Both show() and exec() come through here, so each way of opening the dialog gets the fit; hiding
// skips it.
void GatingDialog::setVisible(bool visible) {
    if (visible) {
        m_scroll->fit();  // before QDialog places the dialog over the main window
    }
    QDialog::setVisible(visible);
}

// Rewrites everything from the model instead of tracking what depends on what. It is safe to call
// from the edit and choice handlers because none of the setters below emits the signals they are
// connected to.
void GatingDialog::refresh() {
    for (const Box& b : m_boxes) {
        const QString text = ToQt(m_model.Text(b.field));
        // setText moves the cursor to the end and drops the selection and undo history, so a box
        // that already shows the model's text is left alone. Without this test, typing in the
        // middle of a number would throw the cursor to its end.
        if (b.widget->text() != text) {
            b.widget->setText(text);
        }
        // Whether a box can be edited may change with any input or choice, so it is set again each
        // time.
        b.widget->setEnabled(m_model.Enabled(b.field));
    }
    for (const Combo& c : m_combos) {
        c.widget->setCurrentIndex(m_model.Position(c.combo));
    }
    // This list includes the status line and the velocity note.
    for (const Result& r : m_results) {
        r.widget->setText(ToQt(m_model.Output(r.output)));
    }
    // The colour follows the kind of the current message, so it is set together with the new text.
    SetTextColour(m_status, StatusColour(m_model.StatusKind()));
    SetTextColour(m_note, colours::StatusWarning());
    refreshDrawing();
}

void GatingDialog::refreshDrawing() {
    // The drawing keeps its own copy of the sketch and schedules a repaint.
    m_drawing->setPicture(m_model.Sketch());
}

// Handles Enter, from the main keys or the keypad, in the recorded boxes; every other event goes
// on to QDialog.
bool GatingDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Finds the field that belongs to the watched widget; if it is not one of the boxes,
            // the loop ends and the event is passed on.
            for (const Box& b : m_boxes) {
                if (b.widget != watched) {
                    continue;
                }
                // The chain depends on the chosen time formula and ingate position, so both are
                // read from the model at each key press.
                const gating::GatingInputs& in = m_model.Work().inputs;
                if (const auto next =
                        model::GatingFocusSuccessor(b.field, in.method, in.position)) {
                    // Turns the successor field back into its widget. If no box is recorded for
                    // that field, the focus stays where it is.
                    for (const Box& target : m_boxes) {
                        if (target.field == *next) {
                            target.widget->setFocus(Qt::TabFocusReason);
                            // With the whole text selected, the next typing replaces the old
                            // value.
                            target.widget->selectAll();
                        }
                    }
                }
                // Enter is consumed even at the end of the chain, where there is no successor, so
                // neither the box nor the dialog acts on it.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quorvel::shell

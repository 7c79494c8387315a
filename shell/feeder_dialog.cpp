/*
 * Shows the feeder calculation as a modal dialog that keeps no values of its own: they live in the
 * model's Feeder(). Static tables drive the making of the inputs and result labels, and each
 * widget's object name ties it to its model id. A user's edit goes to the model, after which
 * refresh() writes the model's state back into the controls, the status colour and the drawing.
 * The signals used are those that only the user raises, so this writing back starts no new round.
 */
#include "shell/feeder_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "shell/dialog_scroll.h"
#include "shell/feeder_drawing.h"
#include "shell/form_widgets.h"
#include "shell/input_keys.h"

namespace quorvel::shell {

namespace {

using model::FeederControl;
using F = FeederControl;

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// The link between a widget and its id: the widget gets this as its object name when made, and
// createConnections() finds it again by the same name.
QString NameOf(FeederControl id) {
    return ToQt(model::FeederControlName(id));
}

// The input groups: each row a caption (with its unit) and its control.
struct InputRow {
    FeederControl id;
    const char* caption;
};
struct InputGroup {
    const char* title;
    std::vector<InputRow> rows;
};

// Groups and rows appear in the order given here. An id may stand in one row only, because two
// widgets of one name would leave findChild() returning just one of them, and the other would be
// neither connected nor refreshed. The empty caption belongs to an input whose text stands beside
// its own box.
const std::vector<InputGroup>& InputGroups() {
    static const std::vector<InputGroup> groups = {
        {"鋳物",
         {{F::Unit, "対象ユニット"},
          {F::Mc, "モジュラス Mc (cm)"},
          {F::Surface, "放熱面積 S (cm²)"},
          {F::Volume, "補給する体積 (cm³)"},
          {F::CastWeight, "鋳物重量 (kg)"}}},
        {"材質",
         {{F::Density, "密度 (g/cm³)"},
          {F::Family, "材質系"},
          {F::Ratio, "モジュラス比 押湯/鋳物"},
          {F::NeckRatio, "ネック比 ネック/鋳物"},
          {F::Shrinkage, "体積収縮率 (%)"}}},
        {"押湯",
         {{F::Type, "押湯の種類"},
          {F::HeightRatio, "高さ/直径 H/D"},
          {F::Count, "押湯の数"},
          {F::Sleeve, "スリーブ"},
          {F::Mef, "MEF (モジュラス延長係数)"},
          {F::Efficiency, "押湯効率 (%)"},
          {F::Step, "径の刻み (mm)"},
          {F::Deduct, ""}}},
        {"凝固・歩留まり", {{F::B, "凝固定数B (min/cm²)"}, {F::GatingWeight, "湯口系重量 (kg)"}}},
    };
    return groups;
}

// The results: caption and unit of each value label.
struct ResultRow {
    FeederControl id;
    const char* caption;
    const char* unit;
};

// One grid line for each row, top to bottom. A row added here gets its value only if
// AllFeederControls() lists the id too, since refresh() walks the controls collected from that
// list.
const std::vector<ResultRow>& ResultRows() {
    static const std::vector<ResultRow> rows = {
        {F::RequiredModulus, "必要モジュラス", "cm"},
        {F::Diameter, "押湯径 D", "mm"},
        {F::Height, "押湯高さ H", "mm"},
        {F::EffectiveModulus, "有効モジュラス", "cm"},
        {F::ModulusRatio, "モジュラス比 押湯/鋳物", ""},
        {F::FeederVolume, "押湯体積", "cm³"},
        {F::FeederWeight, "押湯重量 (1個)", "kg"},
        {F::TotalFeederWeight, "押湯重量 (合計)", "kg"},
        {F::FeedAvailable, "補給できる体積", "cm³"},
        {F::FeedNeeded, "補給に要る体積", "cm³"},
        {F::Governing, "径を決めた条件", ""},
        {F::NeckModulus, "ネックのモジュラス", "cm"},
        {F::NeckSide, "ネックの辺 (角)", "mm"},
        {F::TimeRatio, "凝固時間比 押湯/鋳物", ""},
        {F::CastingTime, "鋳物の凝固時間", "min"},
        {F::FeederTime, "押湯の凝固時間", "min"},
        {F::PouredWeight, "注湯重量", "kg"},
        {F::Yield, "歩留まり", "%"},
    };
    return rows;
}

// Chooses the widget class from the model's control type, the same type by which connectControl()
// and refreshControl() later choose their static_cast, so the three switches must agree. The check
// box text is fixed here and would be repeated on a second check box.
QWidget* MakeInput(FeederControl id, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (model::TypeOf(id)) {
        case model::ControlType::ComboBox:
            widget = new QComboBox(parent);
            break;
        case model::ControlType::CheckBox:
            widget = new QCheckBox(QStringLiteral("接触面を鋳物の放熱面から除く"), parent);
            break;
        default: {
            auto* box = new QLineEdit(parent);
            box->setMinimumWidth(90);
            widget = box;
            break;
        }
    }
    widget->setObjectName(NameOf(id));
    return widget;
}

}  // namespace

FeederDialog::FeederDialog(model::MainModel& model, std::function<void()> appended, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_model(model),
      m_appended(std::move(appended)) {
    setObjectName(QStringLiteral("FeederDialog"));
    setWindowTitle(QStringLiteral("押湯計算"));
    setModal(true);
    // The groups and results scroll where the screen is too short for them (a laptop's 768
    // lines hold less than the dialog); the status line and the buttons below always show.
    m_content = new QWidget;
    // The content has no parent until DialogScroll hands it to the scroll area, which then owns
    // it.
    auto* columns = new QHBoxLayout(m_content);
    m_inputs = new QWidget(m_content);
    m_results = new QWidget(m_content);
    columns->addWidget(m_inputs);
    columns->addWidget(m_results, 1);
    createGroups();
    createResults();
    createButtons();
    // Needs the finished content and button row: it reads the content's layout, and it installs
    // the dialog's main layout, which takes over the parentless m_buttons.
    m_scroll = new DialogScroll(this, m_content, m_buttons, QStringLiteral("Feeder.Scroll"));
    // Must follow DialogScroll. Before that the content is not yet a descendant of the dialog, and
    // findChild() would miss every input and result in it. The keyboard set-up then needs the
    // m_controls filled here, and refresh() needs them to show the first values.
    createConnections();
    createKeyboard();
    refresh();
}

void FeederDialog::createGroups() {
    auto* column = new QVBoxLayout(m_inputs);
    column->setContentsMargins(0, 0, 0, 0);
    QList<QLabel*> captions;
    for (const InputGroup& group : InputGroups()) {
        auto* box = new QGroupBox(QString::fromUtf8(group.title), m_inputs);
        auto* form = new QFormLayout(box);
        for (const InputRow& row : group.rows) {
            auto* caption = new QLabel(QString::fromUtf8(row.caption), box);
            captions << caption;
            QWidget* widget = MakeInput(row.id, box);
            // The form layout makes a buddy only for a caption passed as a string, not for a
            // ready-made label.
            caption->setBuddy(widget);
            form->addRow(caption, widget);
        }
        column->addWidget(box);
    }
    // One caption width for all groups, so that the boxes line up.
    int width = 0;
    // Each box has its own form layout, which would fit its caption column to its own widest
    // caption. Widths of 80, 140 and 110 therefore all become a minimum of 140.
    for (const QLabel* caption : captions) {
        width = std::max(width, caption->sizeHint().width());
    }
    for (QLabel* caption : captions) {
        caption->setMinimumWidth(width);
    }
    auto* note = new QLabel(
        QStringLiteral("材質系・スリーブを選ぶと目安の値が入ります。どの値も編集できます。"),
        m_inputs);
    note->setObjectName(QStringLiteral("Feeder.Note"));
    note->setWordWrap(true);
    column->addWidget(note);
    // Takes up the spare height, so that the boxes stay together at the top when the results
    // column is taller.
    column->addStretch();
}

void FeederDialog::createResults() {
    auto* column = new QVBoxLayout(m_results);
    column->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(QStringLiteral("結果"), m_results);
    auto* grid = new QGridLayout(box);
    int line = 0;
    for (const ResultRow& row : ResultRows()) {
        grid->addWidget(new QLabel(QString::fromUtf8(row.caption), box), line, 0);
        auto* value = new QLabel(box);
        value->setObjectName(NameOf(row.id));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(90);
        // Lets the user select a result with the mouse and copy it, which a label does not allow
        // by default.
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, line, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(row.unit), box), line, 2);
        ++line;
    }
    column->addWidget(box);
    m_drawing = new FeederDrawing(m_results);
    // The stretch gives the drawing the height that the results box leaves over.
    column->addWidget(m_drawing, 1);
}

void FeederDialog::createButtons() {
    m_buttons = new QHBoxLayout;
    QHBoxLayout* row = m_buttons;
    m_status = new QLabel(this);
    // Named like a model control, so that the label is collected with the others. refreshControl()
    // can then write its text, while refreshStatus() sets only the colour.
    m_status->setObjectName(NameOf(F::Status));
    m_status->setWordWrap(true);
    QFont bold = m_status->font();
    bold.setBold(true);
    m_status->setFont(bold);
    row->addWidget(m_status, 1);
    auto* append = new QPushButton(QStringLiteral("構成レポートに追記(&A)"), this);
    append->setObjectName(NameOf(F::Append));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("Feeder.Close"));
    // Enter never presses a button here: it walks the boxes.
    for (QPushButton* button : {append, close}) {
        // Push buttons in a QDialog are auto-default unless this is switched off, and Enter in a
        // text box would then press one of them.
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    row->addWidget(append);
    row->addWidget(close);
    // Connected here because this button has no model id and connectControl() never sees it.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void FeederDialog::createConnections() {
    for (const FeederControl id : model::AllFeederControls()) {
        // An id without a widget in this dialog is passed over and stays out of m_controls.
        if (QWidget* widget = findChild<QWidget*>(NameOf(id))) {
            m_controls.push_back({id, widget});
            // This reference holds only for the call, as a later push_back may move the elements.
            // connectControl() therefore copies the id and lets its lambdas capture the copy.
            connectControl(m_controls.back());
        }
    }
}

// Passes the user's changes to the model and then refreshes the whole dialog, as one input can
// alter others. The lambdas keep a reference to the model's feeder, so the model must outlive the
// dialog.
void FeederDialog::connectControl(const Control& control) {
    const FeederControl id = control.id;
    model::FeederModel& feeder = m_model.Feeder();
    switch (model::TypeOf(id)) {
        case model::ControlType::TextBox:
            connect(static_cast<QLineEdit*>(control.widget), &QLineEdit::textEdited, this,
                    [this, &feeder, id](const QString& text) {
                        feeder.EditText(id, text.toStdString());
                        refresh();
                    });
            break;
        case model::ControlType::ComboBox:
            // `activated`: every choice of the user, also of the item already selected.
            connect(static_cast<QComboBox*>(control.widget), &QComboBox::activated, this,
                    [this, &feeder, id](int position) {
                        feeder.Select(id, position);
                        refresh();
                    });
            break;
        case model::ControlType::CheckBox:
            // clicked, not toggled: setChecked() in refreshControl() raises toggled, which would
            // send the model's own value back to it.
            connect(static_cast<QCheckBox*>(control.widget), &QCheckBox::clicked, this,
                    [this, &feeder, id](bool checked) {
                        feeder.SetChecked(id, checked);
                        refresh();
                    });
            break;
        case model::ControlType::Button:
            if (id == F::Append) {
                connect(static_cast<QPushButton*>(control.widget), &QPushButton::clicked, this,
                        [this] {
                            m_model.AppendFeederReport();
                            // The callback is optional, and calling an empty std::function would
                            // throw. It runs after the model has appended the report, so it can
                            // already read the new text.
                            if (m_appended) {
                                m_appended();
                            }
                        });
            }
            break;
        default:
            break;
    }
}

// show(), exec() and hide() all pass through here, so the size is fitted anew for the current
// screen each time the dialog is shown.
void FeederDialog::setVisible(bool visible) {
    if (visible) {
        m_scroll->fit();  // before QDialog places the dialog over the main window
    }
    QDialog::setVisible(visible);
}

void FeederDialog::createKeyboard() {
    m_keys = new InputKeys(this);
    for (const Control& control : m_controls) {
        // Of the collected widgets only the text boxes take part; the cast gives null for lists,
        // check boxes, buttons and labels.
        auto* box = qobject_cast<QLineEdit*>(control.widget);
        if (box == nullptr) {
            continue;
        }
        m_keys->selectAllOnFocus(box);
        // A box with no successor, or whose successor has no widget here, gets no chain.
        if (const auto successor = model::FocusSuccessor(control.id)) {
            if (QWidget* target = widgetOf(*successor)) {
                m_keys->chain(box, target);
            }
        }
    }
}

QWidget* FeederDialog::widgetOf(FeederControl id) const {
    for (const Control& control : m_controls) {
        if (control.id == id) {
            return control.widget;
        }
    }
    return nullptr;
}

// Rewrites every control rather than the edited one alone, since choosing a material or sleeve
// also fills in other values. The drawing receives the same texts as the result labels, so the two
// agree; a missing value becomes an empty text.
void FeederDialog::refresh() {
    for (const Control& control : m_controls) {
        refreshControl(control);
    }
    refreshStatus();
    const model::FeederModel& feeder = m_model.Feeder();
    m_drawing->setFeeder(feeder.Shape(), {ToQt(feeder.Text(F::Diameter).value_or("")),
                                          ToQt(feeder.Text(F::Height).value_or("")),
                                          ToQt(feeder.Text(F::NeckSide).value_or(""))});
}

void FeederDialog::refreshControl(const Control& control) {
    const model::FeederModel& feeder = m_model.Feeder();
    switch (model::TypeOf(control.id)) {
        case model::ControlType::ComboBox: {
            auto* list = static_cast<QComboBox*>(control.widget);
            // Clearing, filling and selecting all change the current index; the blocker keeps the
            // list from announcing those changes.
            const QSignalBlocker quiet(list);
            QStringList items;
            for (const std::string& item : feeder.Items(control.id)) {
                items << ToQt(item);
            }
            QStringList shown;
            for (int i = 0; i < list->count(); ++i) {
                shown << list->itemText(i);
            }
            // The list is rebuilt only when its items differ, for example after {A, B} becomes {A,
            // C}. The index is set in either case, because clear() loses the selection and the
            // model may have changed it without changing the items.
            if (shown != items) {
                list->clear();
                list->addItems(items);
            }
            list->setCurrentIndex(feeder.Selected(control.id));
            break;
        }
        case model::ControlType::CheckBox:
            static_cast<QCheckBox*>(control.widget)->setChecked(feeder.Checked(control.id));
            break;
        case model::ControlType::TextBox: {
            auto* box = static_cast<QLineEdit*>(control.widget);
            const QString text = ToQt(feeder.Text(control.id).value_or(""));
            // Setting even an equal text would move the cursor to the end. If 5 is typed between
            // the digits of 12 and the model returns 152, the box is left alone and the cursor
            // stays after the 5.
            if (box->text() != text) {
                box->setText(text);  // setText raises no textEdited
            }
            break;
        }
        case model::ControlType::Label:
            static_cast<QLabel*>(control.widget)
                ->setText(ToQt(feeder.Text(control.id).value_or("")));
            break;
        default:
            break;
    }
}

void FeederDialog::refreshStatus() {
    switch (m_model.Feeder().StatusKind()) {
        case feeder::StatusKind::Error:
            SetTextColour(m_status, colours::StatusError());
            break;
        case feeder::StatusKind::Warning:
            SetTextColour(m_status, colours::StatusWarning());
            break;
        case feeder::StatusKind::None:
            // Going back to the dialog's own text colour clears the colour left by an earlier
            // error or warning.
            SetTextColour(m_status, palette().color(QPalette::WindowText));
            break;
    }
}

}  // namespace quorvel::shell

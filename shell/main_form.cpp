/*
 * Builds the main window in code, ties its widgets to the window model and runs the start-up.
 * Widgets registered by name in FormParts are matched to the model's controls and kept in
 * m_controls, the list that the connections, the keyboard rules and the refresh walk. An event on
 * a bound input goes to the model, whose Reaction leads react to copy the model's state back into
 * the widgets and then show a message if there is one. The report area differs: typing only flows
 * to the model, and m_shownReport decides when the model's report replaces it. The commands and
 * the two dialogs are made late, so that start-up does not wait for them.
 */
#include "shell/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextEdit>

#include "composition/composition.h"
#include "shapes/shape_result.h"
#include "shell/feeder_dialog.h"
#include "shell/file_dialogs.h"
#include "shell/fitted_text.h"
#include "shell/form_panels.h"
#include "shell/form_widgets.h"
#include "shell/gating_dialog.h"
#include "shell/input_keys.h"
#include "shell/message_boxes.h"
#include "shell/pictures.h"
#include "shell/screen_fit.h"
#include "shell/window_commands.h"
#include "shell/window_shortcuts.h"

namespace quorvel::shell {

namespace {

// Twips convert at 15 to the pixel: 15240 / 15 = 1016, and 10500 / 15 = 700 for the height.
constexpr int kClientWidth = 1016;  // 15240 twips
constexpr int kClientHeight = 700;  // 10500 twips
// Picture2 and the panels in it use this size; the client area, and so the bottom bar, uses the
// smaller one below.
constexpr double kContainerPoints = 9.75;
constexpr double kBottomBarPoints = 9;
const char* const kFontFamily = "ＭＳ Ｐゴシック";

// The model's strings are UTF-8 bytes, which fromStdString decodes; toStdString is the way back in
// the event handlers.
QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// PlatformId as the system information reports it: only the Windows families have one.
int QueryPlatformId() {
#ifdef Q_OS_WIN
    return 2;
#else
    return 0;
#endif
}

// The printed image is the whole client area: the panels in Picture2 and the bottom bar.
std::unique_ptr<WindowCommands> MakeCommands(QWidget* mainWindow, QWidget* clientArea) {
    return std::make_unique<WindowCommands>(mainWindow, clientArea);
}

}  // namespace

// The order matters. The menus need the actions, collectControls finds only widgets that the panel
// builders have already registered, and the connections and keyboard rules walk the list it fills.
// The start-up comes last because its refresh writes through that same list.
MainForm::MainForm(model::MainModel::Clock today, QWidget* parent)
    : QMainWindow(parent), m_model(std::move(today)), m_parts(std::make_unique<FormParts>()) {
    createWindow();
    createActions();
    createMenus();
    createPanels();
    createUnitFrame();
    createBottomBar();
    collectControls();
    createConnections();
    createKeyboard();
    runStartUp();
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs the complete types. These members go in reverse order of declaration, so the dialogs
// are destroyed before m_model, which is declared first.
MainForm::~MainForm() = default;

void MainForm::createWindow() {
    setObjectName("MainForm");
    setWindowTitle(QString::fromUtf8(kApplicationTitle));  // the design caption
    setWindowIcon(LoadIcon(QString::fromUtf8(pictures::kWindowIcon)));
    // A fixed single border: a close box, no minimise or maximise box, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    m_client = new QWidget(this);
    m_client->setObjectName("ClientArea");
    // The fixed size is what the layout constraint below works from: the window always measures
    // this area plus the menu bar.
    m_client->setFixedSize(kClientWidth, kClientHeight);
    QFont clientFont(QString::fromUtf8(kFontFamily));
    clientFont.setPointSizeF(kBottomBarPoints);
    m_client->setFont(clientFont);
    setCentralWidget(m_client);
    // Makes the window follow its layout's size hint, so it cannot be resized by the user or by a
    // resize() call.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_picture2 = new QWidget(m_client);
    m_picture2->setObjectName("Picture2");
    m_picture2->resize(Px(15012), Px(10212));
    QFont containerFont(QString::fromUtf8(kFontFamily));
    containerFont.setPointSizeF(kContainerPoints);
    m_picture2->setFont(containerFont);
    m_screenFit = new ScreenFit(this, m_client);
}

void MainForm::createActions() {
    // The window owns each action. An empty key sequence leaves the action without a shortcut,
    // reachable through its menu only.
    auto make = [this](const char* name, const QString& text, const QKeySequence& shortcut) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        return action;
    };
    m_actions.save = make("saveMenu", QStringLiteral("計算データー保存(&S)"), Qt::CTRL | Qt::Key_S);
    m_actions.print = make("printForm", QStringLiteral("印刷(&P)"), Qt::CTRL | Qt::Key_P);
    m_actions.calculator = make("calc", QStringLiteral("Win電卓(&D)"), Qt::CTRL | Qt::Key_D);
    m_actions.feeder = make("feederMenu", QStringLiteral("押湯計算(&R)..."), Qt::CTRL | Qt::Key_R);
    m_actions.gating = make("gatingMenu", QStringLiteral("湯口方案(&G)..."), Qt::CTRL | Qt::Key_G);
    m_actions.manual =
        make("manualMenu", QStringLiteral("簡易マニュアル(&M)"), Qt::CTRL | Qt::Key_M);
    // Ctrl+V is also the standard paste key, which a focused text widget claims for itself before
    // window shortcuts are matched. This key is among those handed to WindowShortcutFilter in
    // createKeyboard.
    m_actions.version = make("about", QStringLiteral("バージョン情報(&V)"), Qt::CTRL | Qt::Key_V);
    m_actions.openWork =
        make("openWork", QStringLiteral("構成を開く(&O)..."), Qt::CTRL | Qt::Key_O);
    m_actions.saveWorkAs = make("saveWorkAs", QStringLiteral("構成に名前を付けて保存(&A)..."),
                                Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    m_actions.openLastSession =
        make("openLastSession", QStringLiteral("前回終了時の構成を開く(&L)"), QKeySequence());
    m_actions.exportCsv = make("exportCsv", QStringLiteral("CSV出力(&C)..."), QKeySequence());
    m_actions.exportPdf = make("exportPdf", QStringLiteral("PDF出力(&F)..."), QKeySequence());
}

void MainForm::createMenus() {
    QMenuBar* bar = menuBar();
    // Keeps the bar inside the window even on desktops that would move it to a global menu bar.
    bar->setNativeMenuBar(false);
    // Returns the menu so that the caller can append further groups, as the File menu does below.
    auto add = [bar](const char* name, const QString& title,
                     std::initializer_list<QAction*> items) {
        QMenu* menu = bar->addMenu(title);
        menu->setObjectName(name);
        menu->addActions(QList<QAction*>(items));
        return menu;
    };
    QMenu* file =
        add("menuFile", QStringLiteral("ファイル(&F)"), {m_actions.save, m_actions.print});
    file->addSeparator();
    file->addActions({m_actions.openWork, m_actions.saveWorkAs, m_actions.openLastSession});
    file->addSeparator();
    file->addActions({m_actions.exportCsv, m_actions.exportPdf});
    add("tools", QStringLiteral("ツール(&T)"),
        {m_actions.calculator, m_actions.feeder, m_actions.gating});
    add("helpMenu", QStringLiteral("ヘルプ(&H)"), {m_actions.manual, m_actions.version});
}

void MainForm::createPanels() {
    BuildShapePanels(m_picture2, m_parts.get());
    BuildResultPanel(m_picture2, m_parts.get());
}

void MainForm::createUnitFrame() {
    BuildUnitFrame(m_picture2, m_parts.get());
}

void MainForm::createBottomBar() {
    // The bar's widgets are children of the client area, not of Picture2, so they take the smaller
    // client font.
    Placer place(m_client, m_parts.get());
    // 10185 + 315 = 10500 twips, the height of the client area, so the button rests on its bottom
    // edge. Picture2, 10212 twips high, reaches slightly below the button's top; the button is the
    // later sibling and is therefore stacked above it.
    QPushButton* calc = place.button("CalcOpen", QStringLiteral("電卓起動(&D)"),
                                     {0, 10185, 1410, 315}, colours::LightRed());
    connect(calc, &QPushButton::clicked, this,
            [this] { runCommand(&WindowCommands::LaunchCalculator); });

    auto* os = new QLabel(QStringLiteral("OS"), m_client);  // the design caption
    os->setObjectName("LabelOS");
    // This label is made by hand rather than by the Placer, so it must be registered here for
    // showPlatform to find it by name.
    m_parts->add(os);
    // In pixels: x 460, y 686, 189 wide and 15 high.
    os->setGeometry(Twips{6900, 10290, 2835, 225}.toPixels());
    os->setAlignment(Qt::AlignCenter);
    os->setFont(DesignFont(os, kBottomBarPoints, false, true));
    SetTextColour(os, colours::DarkShadow());

    place.picture("Picture4", QString::fromUtf8(pictures::kBanner), {10080, 10260, 0, 0});
}

// Pairs each model control with the widget of the same name. A control without a widget is logged
// and left out, so the later loops can use the widget pointers without a null test.
void MainForm::collectControls() {
    for (const model::ControlId& id : model::AllControls()) {
        const QString name = ToQt(model::ControlName(id));
        QWidget* widget = m_parts->find(name);
        if (widget == nullptr) {
            qWarning("MainForm: no widget for control %s", qPrintable(name));
            continue;
        }
        m_controls.push_back({id, widget});
    }
}

void MainForm::createConnections() {
    for (const BoundWidget& control : m_controls) {
        connectControl(control);
    }
    connect(m_actions.save, &QAction::triggered, this, [this] { saveCalculationData(); });
    connect(m_actions.print, &QAction::triggered, this,
            [this] { runCommand(&WindowCommands::PrintMainWindow); });
    connect(m_actions.calculator, &QAction::triggered, this,
            [this] { runCommand(&WindowCommands::LaunchCalculator); });
    connect(m_actions.feeder, &QAction::triggered, this, [this] { openFeeder(); });
    connect(m_actions.gating, &QAction::triggered, this, [this] { openGating(); });
    connect(m_actions.manual, &QAction::triggered, this,
            [this] { runCommand(&WindowCommands::ShowManual); });
    connect(m_actions.version, &QAction::triggered, this,
            [this] { runCommand(&WindowCommands::ShowVersion); });
    connect(m_actions.openWork, &QAction::triggered, this, [this] { openWork(); });
    connect(m_actions.saveWorkAs, &QAction::triggered, this, [this] { saveWorkAs(); });
    connect(m_actions.openLastSession, &QAction::triggered, this, [this] { openLastSession(); });
    connect(m_actions.exportCsv, &QAction::triggered, this, [this] { exportCsv(); });
    connect(m_actions.exportPdf, &QAction::triggered, this, [this] { exportPdf(); });
}

// The static casts rely on the model's control type matching the widget class registered under
// that name. The handlers capture a copy of the id, not the BoundWidget reference.
void MainForm::connectControl(const BoundWidget& control) {
    const model::ControlId id = control.id;
    switch (model::TypeOf(id)) {
        case model::ControlType::TextBox:
            connect(static_cast<QLineEdit*>(control.widget), &QLineEdit::textEdited, this,
                    [this, id](const QString& text) {
                        react(m_model.EditText(id, text.toStdString()));
                    });
            break;
        case model::ControlType::CheckBox:
            // clicked comes from the user only; the setChecked call in refreshControl does not
            // raise it, so a refresh cannot feed back into the model.
            connect(static_cast<QCheckBox*>(control.widget), &QCheckBox::clicked, this,
                    [this, id](bool checked) { react(m_model.SetChecked(id, checked)); });
            break;
        case model::ControlType::Button:
            connect(static_cast<QPushButton*>(control.widget), &QPushButton::clicked, this,
                    [this, id] { react(m_model.Click(id)); });
            break;
        case model::ControlType::ComboBox:
            // `activated`: every choice of the user, also of the entry already selected.
            connect(static_cast<QComboBox*>(control.widget), &QComboBox::activated, this,
                    [this](int position) { react(m_model.SelectMaterial(position)); });
            break;
        case model::ControlType::ReportArea: {
            QWidget* widget = control.widget;
            // textChanged is also raised by changes made in code, unlike the signals used above.
            // That is why refreshReport blocks signals and reportEdited tests m_refreshing.
            connect(static_cast<QTextEdit*>(widget), &QTextEdit::textChanged, this,
                    [this, widget] { reportEdited(widget); });
            break;
        }
        // Labels only show model text and raise nothing.
        case model::ControlType::Label:
            break;
    }
}

void MainForm::createKeyboard() {
    m_keys = new InputKeys(this);
    for (const BoundWidget& control : m_controls) {
        if (auto* report = qobject_cast<QTextEdit*>(control.widget)) {
            m_keys->tabLeaves(report);
            // The bottom bar's button follows the report in the tab chain.
            if (auto* calc = m_parts->find<QPushButton>("CalcOpen")) {
                // Without this the focus would leave the report in the order in which the widgets
                // were created.
                setTabOrder(report, calc);
            }
        }
        auto* box = qobject_cast<QLineEdit*>(control.widget);
        if (box == nullptr) {
            continue;
        }
        if (model::SelectsAllOnFocus(control.id)) {
            m_keys->selectAllOnFocus(box);
        }
        // A box without a successor, or whose successor has no widget, is not chained, and
        // InputKeys lets Enter through to it.
        if (const auto successor = model::FocusSuccessor(control.id)) {
            QWidget* target = m_parts->find(ToQt(model::ControlName(*successor)));
            if (target != nullptr) {
                m_keys->chain(box, target);
            }
        }
    }
    // Only actions that have a shortcut are listed; opening the last session and the two exports
    // have none.
    const QList<QAction*> actions = {m_actions.save,    m_actions.print,    m_actions.calculator,
                                     m_actions.feeder,  m_actions.gating,   m_actions.manual,
                                     m_actions.version, m_actions.openWork, m_actions.saveWorkAs};
    QList<QKeySequence> shortcuts;
    for (const QAction* action : actions) {
        shortcuts.append(action->shortcut());
    }
    // Installed on the application, so it sees the events of every widget before the widget itself
    // or its own filters do.
    qApp->installEventFilter(new WindowShortcutFilter(this, shortcuts));
}

// The materials are loaded before the first input is selected, because that step's refresh puts
// the text into the box that is then selected.
void MainForm::runStartUp() {
    setCaption();
    createCommands();
    placeContainer();
    loadMaterials();
    selectFirstInput();
    showPlatform();
}

void MainForm::setCaption() {
    setWindowTitle(ToQt(model::WindowCaption()));
}

void MainForm::createCommands() {
    // The commands create the manual window hidden. They are made once the window's first frame
    // is out (paintEvent), so that the manual holds up neither the map nor the first frame; a
    // command that comes sooner makes them itself (runCommand).
    m_commandsAfterFirstPaint = true;
}

void MainForm::placeContainer() {
    m_picture2->move(0, 0);
}

void MainForm::loadMaterials() {
    model::RunStartUp(m_model);
    auto* list = m_parts->find<QComboBox>("MatCombo");
    if (list != nullptr) {
        // Filled without signals: the model has already made the first selection and re-totalled.
        const QSignalBlocker quiet(list);
        // Adding to an emptied list makes entry 0 current by itself; the refresh below then moves
        // the list to the model's selection if that differs.
        list->clear();
        for (const std::string& entry : m_model.Materials()) {
            list->addItem(ToQt(entry));
        }
    }
    refresh();
}

void MainForm::selectFirstInput() {
    auto* first = m_parts->find<QLineEdit>(ToQt(model::ControlName({model::Control::Text1, 0})));
    if (first != nullptr) {
        first->setFocus(Qt::OtherFocusReason);
        // Selected explicitly because the window is not shown yet: setFocus only records the box,
        // and its focus event arrives once the window becomes active.
        first->selectAll();
    }
}

void MainForm::showPlatform() {
    if (auto* label = m_parts->find<QLabel>("LabelOS")) {
        label->setText(ToQt(model::PlatformLabel(QueryPlatformId())));
    }
}

void MainForm::react(const model::Reaction& reaction) {
    // The widgets are updated first, so the window already shows the new state when the message
    // appears.
    refresh();
    if (reaction.message) {
        ShowMessage(this, *reaction.message);
    }
}

// Rewrites every bound widget after each event instead of tracking what changed; the comparisons
// in refreshControl keep this from disturbing unchanged widgets. While the flag is set,
// reportEdited ignores changes to the report.
void MainForm::refresh() {
    m_refreshing = true;
    for (const BoundWidget& control : m_controls) {
        refreshControl(control);
    }
    m_refreshing = false;
}

void MainForm::refreshControl(const BoundWidget& control) {
    const model::ControlType type = model::TypeOf(control.id);
    if (type == model::ControlType::Button) {
        return;
    }
    if (type == model::ControlType::ReportArea) {
        refreshReport(control.widget);
        return;
    }
    if (type == model::ControlType::CheckBox) {
        static_cast<QCheckBox*>(control.widget)->setChecked(m_model.Checked(control.id));
        return;
    }
    if (type == model::ControlType::ComboBox) {
        auto* list = static_cast<QComboBox*>(control.widget);
        if (list->currentIndex() != m_model.SelectedMaterial()) {
            // setCurrentIndex raises currentIndexChanged; blocking it keeps a selection made by
            // the model silent.
            const QSignalBlocker quiet(list);
            list->setCurrentIndex(m_model.SelectedMaterial());
        }
        return;
    }
    // A control for which the model has no text is shown empty.
    const QString text = ToQt(m_model.Text(control.id).value_or(std::string()));
    if (auto* box = qobject_cast<QLineEdit*>(control.widget)) {
        // setText moves the caret to the end and drops the undo history, so it is skipped when the
        // box already holds the model's text, as it does after typing that the model stored
        // unchanged.
        const bool changed = box->text() != text;
        if (changed) {
            box->setText(text);  // setText raises no textEdited
        }
        FitText(box, changed && !box->hasFocus());
    } else if (auto* label = dynamic_cast<FittedLabel*>(control.widget)) {
        // Labels that are not a FittedLabel fall through both casts and keep the text they were
        // built with.
        if (label->text() != text) {
            label->setText(text);
            FitText(label);
        }
    }
}

void MainForm::refreshReport(QWidget* widget) {
    // An empty m_shownReport equals no revision, so the first refresh always fills the report.
    // With 3 shown and the model still at 3, the user's typing stays; at 4, or after a reset(),
    // the text is replaced.
    if (m_shownReport == m_model.ReportRevision()) {
        return;  // keep what the user typed since the last run
    }
    auto* report = static_cast<QTextEdit*>(widget);
    const QSignalBlocker quiet(report);
    report->setPlainText(ToQt(m_model.ReportText()));  // a CR LF is one line break to Qt
    m_shownReport = m_model.ReportRevision();
}

// Stores typed text in the model with no refresh afterwards: the widget already shows it, and
// rewriting it would lose the caret.
void MainForm::reportEdited(QWidget* widget) {
    if (m_refreshing) {
        return;
    }
    // The widget gives LF line ends; the model stores them as CR LF.
    m_model.EditReport(static_cast<QTextEdit*>(widget)->toPlainText().toStdString());
}

void MainForm::saveCalculationData() {
    const std::optional<std::string> path =
        ChooseFile(this, {true, QStringLiteral("テキスト形式（*.txt） (*.txt)"),
                          ToQt(m_model.DefaultSaveName()), QString()});
    if (!path) {
        return;  // cancelled: nothing written, nothing shown
    }
    if (const auto warning = m_model.SaveReport(*path)) {
        ShowWarning(this, *warning);
    }
}

// Takes a pointer to the member function to call, so menu items and the button share one place
// that makes the commands on demand. If this happens before the first paint's queued call, that
// call finds them present and does nothing.
void MainForm::runCommand(void (WindowCommands::*command)()) {
    if (!m_commands) {
        m_commands = MakeCommands(this, m_client);
    }
    (m_commands.get()->*command)();
}

void MainForm::openFeeder() {
    m_model.OpenFeeder();
    if (!m_feeder) {
        // The block is a user edit of the report area: shown at once, behind the dialog.
        m_feeder = std::make_unique<FeederDialog>(
            m_model,
            [this] {
                // Forgetting the shown revision forces the report to be rewritten even if the
                // model's revision number has not moved.
                m_shownReport.reset();
                refresh();
            },
            this);
    }
    // The dialog is kept between openings, so its fields must be brought up to the model's current
    // state each time before exec blocks.
    m_feeder->refresh();
    m_feeder->exec();
}

void MainForm::openGating() {
    m_model.OpenGating();
    if (!m_gating) {
        // Made at the first opening so that start-up builds no dialog. The appended block is a
        // user edit of the report area, shown at once behind the dialog.
        m_gating = std::make_unique<GatingDialog>(
            m_model.Gating(),
            [this] {
                // The block must be in the model before the refresh, which copies the model's
                // report text into the widget.
                m_model.AppendGatingReport();
                m_shownReport.reset();
                refresh();
            },
            this);
    }
    m_gating->refresh();
    m_gating->exec();
}

void MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window; placing the frame again then would undo a move by the user.
    if (!event->spontaneous()) {
        m_screenFit->placeFrame();
    }
}

void MainForm::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!m_commandsAfterFirstPaint) {
        return;
    }
    // Cleared before queuing, so that later paints do not queue the call again.
    m_commandsAfterFirstPaint = false;
    // Queued: it runs once this paint, the children's and the flush to the screen are done. A
    // window closed before then (hidden on purpose) has shut down and needs none.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool closed = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
            // Both tests are needed: an early command may already have made the object, and a late
            // call must not bring back what closeEvent has discarded.
            if (!m_commands && !closed) {
                m_commands = MakeCommands(this, m_client);
            }
        },
        Qt::QueuedConnection);
}

void MainForm::closeEvent(QCloseEvent* event) {
    saveLastSession();  // never blocks the close
    // The list is a copy, and close() only schedules the deletion of a delete-on-close window, so
    // the pointers stay valid throughout the loop.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != this) {
            window->close();
        }
    }
    m_commands.reset();  // discards the hidden manual window
    event->accept();
}

}  // namespace quorvel::shell

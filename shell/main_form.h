#pragma once
// MainForm: the application's start-up window and its only working window. It holds the six
// shape panels, the result panel "計算値①", the unit frame "構成単位②", the report area, the
// bottom bar and the menu bar, all built in code at the positions of the form's design.
//
// The window holds no rule of its own. Every user event goes to the window model
// (model/main_model.h); afterwards every widget is refreshed from the model's texts, and
// a message the model asks for is shown. The commands that open other windows or reach the
// platform (printing, manual, version, calculator) go to WindowCommands.

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "model/main_model.h"
#include "model/start_up.h"

class QAction;
class QCloseEvent;

namespace quorvel::shell {

class FeederDialog;
class FormParts;
class GatingDialog;
class InputKeys;
class ScreenFit;
class WindowCommands;

class MainForm : public QMainWindow {
    Q_OBJECT

  public:
    // `today` is the clock of the reports and of the save dialog's default name.
    explicit MainForm(model::MainModel::Clock today = model::SystemToday,
                      QWidget* parent = nullptr);
    ~MainForm() override;

    const model::MainModel& windowModel() const { return m_model; }
    // Opens a composition file (also `quorvel FILE` after the start-up); a file that cannot be
    // opened shows why and changes nothing.
    void openWorkFile(const std::string& path);

  protected:
    // Shutdown: every other window of the application is closed and discarded with this one.
    void closeEvent(QCloseEvent* event) override;
    // Placed on its screen before it is mapped (ScreenFit).
    void showEvent(QShowEvent* event) override;
    // The first one makes the commands once the first frame is out (createCommands).
    void paintEvent(QPaintEvent* event) override;

  private:
    // A widget of the window and the model control it shows.
    struct BoundWidget {
        model::ControlId id;
        QWidget* widget;
    };
    struct Actions {
        QAction* save = nullptr;
        QAction* print = nullptr;
        QAction* calculator = nullptr;
        QAction* feeder = nullptr;
        QAction* gating = nullptr;
        QAction* manual = nullptr;
        QAction* version = nullptr;
        // Composition files and exports, after the items above in the File menu.
        QAction* openWork = nullptr;
        QAction* saveWorkAs = nullptr;
        QAction* openLastSession = nullptr;
        QAction* exportCsv = nullptr;
        QAction* exportPdf = nullptr;
    };

    // Building, in this order.
    void createWindow();
    void createActions();
    void createMenus();
    void createPanels();
    void createUnitFrame();
    void createBottomBar();
    void collectControls();
    void createConnections();
    void createKeyboard();

    // The start-up sequence, in this order.
    void runStartUp();
    void setCaption();
    void createCommands();
    void placeContainer();
    void loadMaterials();
    void selectFirstInput();
    void showPlatform();

    // Events and the refresh that follows each of them.
    void connectControl(const BoundWidget& control);
    void react(const model::Reaction& reaction);
    void refresh();
    void refreshControl(const BoundWidget& control);
    void refreshReport(QWidget* widget);
    void reportEdited(QWidget* widget);
    void saveCalculationData();
    // The composition file and export commands (main_form_files.cpp).
    void openWork();
    void saveWorkAs();
    void openLastSession();
    void exportCsv();
    void exportPdf();
    void saveLastSession() const;
    void runCommand(void (WindowCommands::*command)());
    void openFeeder();
    void openGating();

    model::MainModel m_model;
    std::unique_ptr<WindowCommands> m_commands;
    std::unique_ptr<FeederDialog> m_feeder;  // made at its first opening, kept for the run
    std::unique_ptr<GatingDialog> m_gating;  // made at its first opening, kept for the run
    QWidget* m_client = nullptr;             // the 1016 x 700 client area
    QWidget* m_picture2 = nullptr;           // the container of the panels
    Actions m_actions;
    InputKeys* m_keys = nullptr;
    ScreenFit* m_screenFit = nullptr;
    std::vector<BoundWidget> m_controls;  // in the model's AllControls order
    std::optional<std::uint64_t> m_shownReport;
    bool m_refreshing = false;
    bool m_commandsAfterFirstPaint = false;
    std::unique_ptr<FormParts> m_parts;  // the named widgets, by name
};

}  // namespace quorvel::shell

#pragma once
// FeederDialog: the feeder check window "押湯計算", a modal dialog over the main window. It holds
// the four input groups (鋳物, 材質, 押湯, 凝固・歩留まり), the results beside them, the status
// line and the drawing of the chosen feeder. Like MainForm it keeps no rule: every user event
// goes to the feeder model (model/feeder_model.h) and every widget is refreshed from it.
// MainForm creates it at the first opening and keeps it for the run.

#include <QDialog>
#include <functional>
#include <vector>

#include "model/main_model.h"

class QHBoxLayout;
class QLabel;

namespace quorvel::shell {

class DialogScroll;
class FeederDrawing;
class InputKeys;

class FeederDialog : public QDialog {
    Q_OBJECT

  public:
    // `appended` runs after "構成レポートに追記" added the feeder block to the report area.
    FeederDialog(model::MainModel& model, std::function<void()> appended, QWidget* parent);

    // Shows the model's texts, e.g. after an opening refilled them.
    void refresh();

    // Showing fits the dialog to its screen first (DialogScroll::fit).
    void setVisible(bool visible) override;

  private:
    struct Control {
        model::FeederControl id;
        QWidget* widget;
    };

    void createGroups();
    void createResults();
    void createButtons();
    void createConnections();
    void createKeyboard();
    void connectControl(const Control& control);
    void refreshControl(const Control& control);
    void refreshStatus();
    QWidget* widgetOf(model::FeederControl id) const;

    model::MainModel& m_model;
    std::function<void()> m_appended;
    std::vector<Control> m_controls;   // in the model's AllFeederControls order
    QWidget* m_content = nullptr;      // the input groups and the results, side by side
    DialogScroll* m_scroll = nullptr;  // around m_content
    QWidget* m_inputs = nullptr;       // the column of input groups
    QWidget* m_results = nullptr;      // the results and the drawing
    QHBoxLayout* m_buttons = nullptr;  // the status line and the buttons
    FeederDrawing* m_drawing = nullptr;
    QLabel* m_status = nullptr;
    InputKeys* m_keys = nullptr;
};

}  // namespace quorvel::shell

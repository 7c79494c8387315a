#pragma once
// GatingDialog: the modal window "湯口方案" over the gating window model. It moves texts between
// its widgets and the model and shows what the model computed; it holds no rule of its own.
// Widgets are named as the batch names them ("Gating.CastWeight").

#include <QDialog>
#include <functional>
#include <vector>

#include "model/gating_model.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel::shell {

class DialogScroll;
class GatingDrawing;

class GatingDialog : public QDialog {
    Q_OBJECT

  public:
    // `append` adds the model's report block to the report area (the main window's model).
    GatingDialog(model::GatingModel& model, std::function<void()> append, QWidget* parent);

    // Every widget from the model: after an opening, and after every event.
    void refresh();

    // Showing fits the dialog to its screen first (DialogScroll::fit).
    void setVisible(bool visible) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Box {
        gating::Field field;
        QLineEdit* widget;
    };
    struct Combo {
        model::GatingCombo combo;
        QComboBox* widget;
    };
    struct Result {
        gating::Output output;
        QLabel* widget;
    };

    void createGroups();
    void createButtons();
    QLineEdit* addBox(gating::Field field);
    QComboBox* addCombo(model::GatingCombo combo);
    QLabel* addResult(gating::Output output);
    void refreshDrawing();

    model::GatingModel& m_model;
    std::function<void()> m_append;
    std::vector<Box> m_boxes;
    std::vector<Combo> m_combos;
    std::vector<Result> m_results;
    QWidget* m_content = nullptr;      // the groups and the drawing
    DialogScroll* m_scroll = nullptr;  // around m_content
    QHBoxLayout* m_bottom = nullptr;   // the status line and the buttons
    GatingDrawing* m_drawing = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_note = nullptr;
};

}  // namespace quorvel::shell

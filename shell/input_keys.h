#pragma once
// The keyboard rules of the input boxes: SelectAllText when a box receives the focus, and
// FocusNextOnEnter, which moves the focus along the Enter-key chain and consumes the key; and the
// report area, which Tab and Shift+Tab leave like any other control.

#include <QHash>
#include <QObject>
#include <QSet>

class QLineEdit;
class QTextEdit;
class QWidget;

namespace quorvel::shell {

class InputKeys : public QObject {
    Q_OBJECT

  public:
    explicit InputKeys(QObject* parent) : QObject(parent) {}

    void selectAllOnFocus(QLineEdit* box);
    // Enter in `box` (Return or keypad Enter, with any modifier) moves the focus to `successor`.
    void chain(QLineEdit* box, QWidget* successor);
    // Tab and Shift+Tab move the focus out of `report`; Ctrl+Tab types a tab into it (a paste
    // still brings tabs in).
    void tabLeaves(QTextEdit* report);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void watch(QLineEdit* box);

    QSet<QObject*> m_selectAll;
    QHash<QObject*, QWidget*> m_successors;
    QSet<QObject*> m_reports;
};

}  // namespace quorvel::shell

#pragma once
// A dialog's groups and results in a scroll area above a row that always shows (the status line
// and the buttons). Where the dialog's screen is too short or too narrow for it (a 1366 x 768
// laptop at 1.5x, a netbook), the scroll area takes the room the screen leaves and its content
// scrolls; a control that takes the focus (Enter, Tab, a mnemonic, a click) scrolls into view.
// Where the screen holds it, the dialog keeps its design size.

#include <QObject>
#include <QString>

class QDialog;
class QLayout;
class QScrollArea;
class QWidget;

namespace quorvel::shell {

class DialogScroll : public QObject {
  public:
    // Lays `dialog` out with a fixed size: `content` (its layout and children made) in a scroll
    // area named `name`, `bottom` below it.
    DialogScroll(QDialog* dialog, QWidget* content, QLayout* bottom, const QString& name);

    // Sizes the scroll area for the dialog's screen. Call it before the dialog shows, so that
    // QDialog places the dialog over its parent by the new size.
    void fit();

  private:
    QDialog* m_dialog;
    QWidget* m_content;
    QLayout* m_bottom;
    QScrollArea* m_scroll;
};

}  // namespace quorvel::shell

#pragma once
// HelpForm, "Help": the short coloured manual in a rich text box and a menu item "印刷" that
// prints the selection, or all of it when nothing is selected, through the standard print dialog.

#include <QMainWindow>
#include <QString>
#include <vector>

class QPrinter;
class QTextEdit;

namespace quorvel::shell {

// One block of the manual: its text with CR LF line ends and its colour.
struct ManualBlock {
    QString text;
    QColor colour;
};

// The blocks in the order they are inserted, each at position 0: C (teal), B (grey), A (green).
std::vector<ManualBlock> ManualBlocksInInsertionOrder();

class HelpForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit HelpForm(QWidget* parent = nullptr);

    // The print command: the standard print dialog for `printer`, then the selection or all of the
    // manual. A cancelled dialog prints nothing; nothing is ever shown besides the dialog (and the
    // print error box when the print module cannot be loaded).
    void PrintManual(QPrinter& printer);
    void PrintManual();  // on a printer of its own, as the menu item does

    QTextEdit* RichText() const { return m_richText; }

    void setVisible(bool visible) override;

  private:
    void createMenu();
    void createText();
    void buildManual();
    void print(QPrinter* printer);  // null: a printer of its own

    QTextEdit* m_richText = nullptr;
    bool m_sized = false;  // given its size at the first show
};

}  // namespace quorvel::shell

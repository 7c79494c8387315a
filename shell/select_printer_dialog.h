#pragma once
// frmSelectPrinter, "プリンタの選択": the installed printers in a list without typing, the current
// printer chosen, OK (Enter) and キャンセル (Esc). Created afresh for each print command.

#include <QDialog>
#include <QStringList>
#include <cstdint>

class QComboBox;

namespace quorvel::shell {

class SelectPrinterDialog : public QDialog {
    Q_OBJECT
  public:
    // `printers` in the platform's order; the entry equal to `currentPrinter` is chosen (the last
    // such entry), else the first; none when the list is empty.
    SelectPrinterDialog(const QStringList& printers, const QString& currentPrinter,
                        QWidget* parent = nullptr);

    // The text of the chosen entry; "" when none is chosen.
    QString GetPrinter() const;

    // 1 once OK was pressed, else 0 (Cancel, Esc and the close box leave it at 0).
    std::int16_t g_intBtnSts = 0;

  private:
    void createControls();
    void fillPrinters(const QStringList& printers, const QString& currentPrinter);

    QComboBox* m_cboPrinter = nullptr;
};

// The position the dialog chooses: the last entry equal to `currentPrinter`, else 0; -1 for an
// empty list.
int RememberedPosition(const QStringList& printers, const QString& currentPrinter);

}  // namespace quorvel::shell

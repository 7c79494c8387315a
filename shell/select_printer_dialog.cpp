/*
 * Lets the user pick one printer from a list and records how the dialog was closed. The
 * constructor makes the controls before it fills them, because fillPrinters writes to the combo
 * box that createControls makes. Afterwards g_intBtnSts tells OK from the other ways out, and
 * GetPrinter gives the text still selected, even after a cancel.
 */
#include "shell/select_printer_dialog.h"

#include <QComboBox>
#include <QPushButton>

#include "shell/twips.h"

namespace quorvel::shell {

int RememberedPosition(const QStringList& printers, const QString& currentPrinter) {
    // With printers A, B, A and current printer A, remembered is set to 0 and then to 2; with no
    // match it stays 0. An empty list leaves running at -1.
    int running = -1;
    int remembered = 0;
    for (const QString& name : printers) {
        ++running;
        if (name == currentPrinter) {
            remembered = running;  // a later match overwrites an earlier one
        }
    }
    return running < 0 ? -1 : remembered;
}

SelectPrinterDialog::SelectPrinterDialog(const QStringList& printers, const QString& currentPrinter,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmSelectPrinter"));
    setWindowTitle(QStringLiteral("プリンタの選択"));
    setFixedSize(Px(4380), Px(1185));
    createControls();
    fillPrinters(printers, currentPrinter);
}

void SelectPrinterDialog::createControls() {
    m_cboPrinter = new QComboBox(this);
    m_cboPrinter->setObjectName(QStringLiteral("cboPrinter"));
    m_cboPrinter->setEditable(false);
    m_cboPrinter->move(Px(200), Px(150));
    m_cboPrinter->setFixedWidth(Px(4000));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setGeometry(Px(2000), Px(630), Px(1000), Px(330));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Set before accept(), so that whatever accept() sets off already sees 1.
        g_intBtnSts = 1;
        accept();
    });

    // Esc rejects the dialog as this button does; so does the close box.
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(Px(3200), Px(630), Px(1000), Px(330));
    // Otherwise Qt makes this button the default while it has the focus, and Enter would cancel.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SelectPrinterDialog::fillPrinters(const QStringList& printers, const QString& currentPrinter) {
    m_cboPrinter->addItems(printers);
    m_cboPrinter->setCurrentIndex(RememberedPosition(printers, currentPrinter));
}

QString SelectPrinterDialog::GetPrinter() const {
    return m_cboPrinter->currentIndex() < 0 ? QString() : m_cboPrinter->currentText();
}

}  // namespace quorvel::shell

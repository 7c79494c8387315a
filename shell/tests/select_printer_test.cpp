// frmSelectPrinter without a print server: which entry it chooses, and how each way of ending
// it sets g_intBtnSts and GetPrinter().

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "shell/select_printer_dialog.h"

using quorvel::shell::SelectPrinterDialog;

// Builds the dialog directly from a list of printer names and a current name, so neither a queue
// nor the print command is involved. One data-driven test compares the position computed by
// RememberedPosition() with the entry the combo box really chooses. The other shows the dialog,
// ends it in one of five ways and reads the button status and the printer from the closed dialog.
class SelectPrinterTest : public QObject {
    Q_OBJECT

  private slots:
    void choosesCurrentPrinter_data();
    void choosesCurrentPrinter();
    void endings_data();
    void endings();
};

void SelectPrinterTest::choosesCurrentPrinter_data() {
    QTest::addColumn<QStringList>("printers");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("position");
    const QStringList three = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    QTest::newRow("current in the middle") << three << QStringLiteral("B") << 1;
    QTest::newRow("current last") << three << QStringLiteral("C") << 2;
    // Without an exact match the first entry is chosen: "Z" and "b" in A, B, C both give position
    // 0, and so does an empty name.
    QTest::newRow("no match: the first") << three << QStringLiteral("Z") << 0;
    QTest::newRow("case matters") << three << QStringLiteral("b") << 0;
    QTest::newRow("no current printer") << three << QString() << 0;
    // The same name at positions 0 and 2 gives 2, so a search that stopped at the first match
    // would fail here.
    QTest::newRow("a later match wins")
        << QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")})
        << QStringLiteral("A") << 2;
    // Position 0 would not exist in an empty list; -1 stands for no choice, and GetPrinter() is
    // then empty.
    QTest::newRow("no printers: none chosen") << QStringList() << QStringLiteral("A") << -1;
}

void SelectPrinterTest::choosesCurrentPrinter() {
    QFETCH(QStringList, printers);
    QFETCH(QString, current);
    QFETCH(int, position);
    QCOMPARE(quorvel::shell::RememberedPosition(printers, current), position);
    SelectPrinterDialog dialog(printers, current);
    auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cboPrinter"));
    QVERIFY(combo);
    QCOMPARE(combo->count(), printers.size());
    QCOMPARE(combo->currentIndex(), position);
    QCOMPARE(dialog.GetPrinter(), position < 0 ? QString() : printers[position]);
}

// "cmdOk" and "cmdCancel" are also the object names by which endings() finds the button to click,
// so these two must match the dialog.
void SelectPrinterTest::endings_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("buttonStatus");
    QTest::newRow("Enter") << QStringLiteral("Enter") << 1;
    QTest::newRow("cmdOk") << QStringLiteral("cmdOk") << 1;
    QTest::newRow("cmdCancel") << QStringLiteral("cmdCancel") << 0;
    QTest::newRow("Esc") << QStringLiteral("Esc") << 0;
    QTest::newRow("close box") << QStringLiteral("close") << 0;
}

void SelectPrinterTest::endings() {
    QFETCH(QString, how);
    QFETCH(int, buttonStatus);
    SelectPrinterDialog dialog({QStringLiteral("PDF"), QStringLiteral("PDF2")},
                               QStringLiteral("PDF2"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("プリンタの選択"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->text(),
             QStringLiteral("キャンセル"));
    // The status starts at 0, the same value as after a cancel.
    QCOMPARE(dialog.g_intBtnSts, 0);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (how == QLatin1String("Enter")) {
        QTest::keyClick(&dialog, Qt::Key_Return);
    } else if (how == QLatin1String("Esc")) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else if (how == QLatin1String("close")) {
        dialog.close();
    } else {
        dialog.findChild<QPushButton*>(how)->click();
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.g_intBtnSts), buttonStatus);
    // The printer is still PDF2 after a cancel, so only g_intBtnSts tells whether the user
    // accepted it.
    QCOMPARE(dialog.GetPrinter(), QStringLiteral("PDF2"));
}

QTEST_MAIN(SelectPrinterTest)
#include "select_printer_test.moc"

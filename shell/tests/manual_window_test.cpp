// The manual window: its text and colours line by line, the order its blocks are inserted in,
// printing the selection or everything to a PDF through the print dialog, cancel, and
// closing and reopening it from the commands.

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "shell/help_form.h"
#include "shell/tests/modal_watcher.h"
#include "shell/twips.h"
#include "shell/window_commands.h"
#include "test_window.h"

using quorvel::shell::HelpForm;
using quorvel::shell::Px;
using quorvel::shell::testing::ModalWatcher;

namespace {

const QColor kGreen(0, 128, 0);
const QColor kGrey(100, 100, 100);
const QColor kTeal(0, 128, 128);

const QString kLine3 = QStringLiteral("3.モジュラスが大きいほど冷めにくく、熱しにくい。");

// The colour of a line: of every fragment when it has text, of the line's own format when empty.
QList<QColor> LineColours(const QTextBlock& block) {
    QList<QColor> colours;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        colours << it.fragment().charFormat().foreground().color();
    }
    if (colours.isEmpty()) {
        colours << block.charFormat().foreground().color();
    }
    return colours;
}

// The printer writes a PDF file of its own; no print queue is involved.
void WriteToPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

class ManualWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void textAndColoursLineByLine_data();
    void textAndColoursLineByLine();
    void blocksInsertedAtTheStart();
    void printsSelectionOrAll_data();
    void printsSelectionOrAll();
    void cancelPrintsNothing();
    void printMenuOpensPrintDialog();
    void createdHiddenAndRebuiltAfterClose();
};

void ManualWindowTest::textAndColoursLineByLine_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QString numbered[] = {
        QStringLiteral(
            "1."
            "モジュラス計算：製品形状を単純化しいくつかのユニットに分解、各モジュラスを計算する。"),
        QStringLiteral("2.モジュラスの計算値①を②のUnitに登録する。"),
        kLine3,
        QStringLiteral("4.材質を選択すると重量が再計算される。"),
    };
    QTest::newRow("1 title") << 1 << QStringLiteral("＜簡易ヘルプ＞") << kGreen;
    QTest::newRow("2 purpose")
        << 2
        << QStringLiteral(
               "鋳造方案設計をより効率的に行うために、モジュラスを計算するプログラムです。")
        << kGrey;
    QTest::newRow("3 empty") << 3 << QString() << kGrey;
    QTest::newRow("4 rule") << 4 << QStringLiteral("[冷却速度∝(1/モジュラス)]") << kTeal;
    for (int i = 0; i < 4; ++i) {
        const int line = 5 + 2 * i;
        QTest::addRow("%d item %d", line, i + 1) << line << numbered[i] << kTeal;
        QTest::addRow("%d empty", line + 1) << line + 1 << QString() << kTeal;
    }
    QTest::newRow("13 two blanks") << 13 << QStringLiteral("  ") << kTeal;
    QTest::newRow("14 empty") << 14 << QString() << kTeal;
}

void ManualWindowTest::textAndColoursLineByLine() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    HelpForm form;
    const QTextDocument* document = form.RichText()->document();
    // 14 lines, each ending in a line break, leave an empty 15th line after them.
    QCOMPARE(document->blockCount(), 15);
    QVERIFY(document->lastBlock().text().isEmpty());
    const QTextBlock block = document->findBlockByNumber(line - 1);
    QCOMPARE(block.text(), text);
    for (const QColor& seen : LineColours(block)) {
        QCOMPARE(seen, colour);
    }
}

void ManualWindowTest::blocksInsertedAtTheStart() {
    const auto blocks = quorvel::shell::ManualBlocksInInsertionOrder();
    QCOMPARE(blocks.size(), std::size_t{3});
    QCOMPARE(blocks[0].colour, kTeal);
    QCOMPARE(blocks[1].colour, kGrey);
    QCOMPARE(blocks[2].colour, kGreen);
    for (const auto& block : blocks) {
        QVERIFY(block.text.endsWith(QStringLiteral("\r\n")));
        QVERIFY(!block.text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    }
    // Each block lands before the ones inserted earlier: the text reads A, B, C.
    HelpForm form;
    QString expected = blocks[2].text + blocks[1].text + blocks[0].text;
    expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(form.RichText()->toPlainText(), expected);
}

void ManualWindowTest::printsSelectionOrAll_data() {
    QTest::addColumn<bool>("select");
    QTest::newRow("line 9 selected") << true;
    QTest::newRow("nothing selected") << false;
}

void ManualWindowTest::printsSelectionOrAll() {
    QFETCH(bool, select);
    HelpForm form;
    QTextEdit* text = form.RichText();
    if (select) {
        QTextCursor cursor(text->document()->findBlockByNumber(8));
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);
        QCOMPARE(text->textCursor().selectedText(), kLine3);
    }
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("manual.pdf"));
    QPrinter printer;
    WriteToPdf(printer, pdf);
    ModalWatcher driver;
    bool rangeOffered = false;
    driver.expect(QStringLiteral("QPrintDialog"), [&rangeOffered](QWidget* modal) {
        // The dialog's own range says "all"; the selection decides all the same.
        auto* all = modal->findChild<QRadioButton*>(QStringLiteral("printAll"));
        rangeOffered = all != nullptr;
        if (all) {
            all->setChecked(true);
        }
        static_cast<QDialog*>(modal)->accept();
    });
    form.PrintManual(printer);
    QUORVEL_VERIFY_MODALS(driver);
    QVERIFY(rangeOffered);

    const QString printed = PdfText(pdf);
    QVERIFY2(printed.contains(kLine3), qPrintable(printed));
    QCOMPARE(printed.contains(QStringLiteral("＜簡易ヘルプ＞")), !select);
    QCOMPARE(printed.contains(QStringLiteral("4.材質を選択すると重量が再計算される。")), !select);
}

void ManualWindowTest::cancelPrintsNothing() {
    HelpForm form;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("manual.pdf"));
    QPrinter printer;
    WriteToPdf(printer, pdf);
    ModalWatcher driver;
    driver.expect(QStringLiteral("QPrintDialog"),
                  [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    // The dialog and any message after it are modal: they have come and gone when this returns.
    form.PrintManual(printer);
    QUORVEL_VERIFY_MODALS(driver);
    QVERIFY(!QFile::exists(pdf));
}

void ManualWindowTest::printMenuOpensPrintDialog() {
    HelpForm form;
    auto* print = form.findChild<QAction*>(QStringLiteral("print"));
    QVERIFY(print);
    QCOMPARE(print->text(), QStringLiteral("印刷"));
    ModalWatcher driver;
    driver.expect(QStringLiteral("QPrintDialog"),
                  [](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    print->trigger();  // nothing else may follow the cancel
    QUORVEL_VERIFY_MODALS(driver);
}

void ManualWindowTest::createdHiddenAndRebuiltAfterClose() {
    auto window = quorvel::shell::testing::MakeTestWindow();
    quorvel::shell::WindowCommands commands(window.main.get(), window.clientArea);
    QPointer<HelpForm> first = window.main->findChild<HelpForm*>();
    QVERIFY(first);
    QVERIFY(!first->isVisible());

    ModalWatcher driver;
    QStringList texts;
    QList<QPointer<QWidget>> shown;
    for (int i = 0; i < 2; ++i) {
        driver.expect(QStringLiteral("HelpForm"), [&](QWidget* modal) {
            texts << modal->findChild<QTextEdit*>(QStringLiteral("RichTextBox1"))->toPlainText();
            shown << modal;
            QCOMPARE(modal->windowTitle(), QStringLiteral("Help"));
            // Sized when shown: the text area of its fixed size right below the menu bar.
            auto* form = static_cast<QMainWindow*>(modal);
            QCOMPARE(form->centralWidget()->geometry(),
                     QRect(0, form->menuBar()->height(), Px(9300), Px(5205)));
            modal->close();
        });
        commands.ShowManual();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QUORVEL_VERIFY_MODALS(driver);
    QCOMPARE(texts.size(), 2);
    QVERIFY(texts[0].startsWith(QStringLiteral("＜簡易ヘルプ＞\n")));
    QCOMPARE(texts[1], texts[0]);
    QVERIFY(first.isNull());  // closing discarded it; the second show built a new one
    QVERIFY(shown[1].isNull());
}

QTEST_MAIN(ManualWindowTest)
#include "manual_window_test.moc"

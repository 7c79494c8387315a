#include "shell/help_form.h"

#include <QMenuBar>
#include <QTextCursor>
#include <QTextEdit>

#include "shell/message_boxes.h"
#include "shell/printing.h"
#include "shell/twips.h"

namespace quorvel::shell {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString BlockC() {
    const QStringList numbered = {
        QStringLiteral(
            "1."
            "モジュラス計算：製品形状を単純化しいくつかのユニットに分解、各モジュラスを計算する。"),
        QStringLiteral("2.モジュラスの計算値①を②のUnitに登録する。"),
        QStringLiteral("3.モジュラスが大きいほど冷めにくく、熱しにくい。"),
        QStringLiteral("4.材質を選択すると重量が再計算される。"),
    };
    QString text = QStringLiteral("[冷却速度∝(1/モジュラス)]") + kCrLf;
    for (const QString& line : numbered) {
        text += line + kCrLf + kCrLf;
    }
    return text + QStringLiteral("  ") + kCrLf + kCrLf;
}

}  // namespace

std::vector<ManualBlock> ManualBlocksInInsertionOrder() {
    return {
        {BlockC(), QColor(0, 128, 128)},
        {QStringLiteral(
             "鋳造方案設計をより効率的に行うために、モジュラスを計算するプログラムです。") +
             kCrLf + kCrLf,
         QColor(100, 100, 100)},
        {QStringLiteral("＜簡易ヘルプ＞") + kCrLf, QColor(0, 128, 0)},
    };
}

HelpForm::HelpForm(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QStringLiteral("Help"));
    setAttribute(Qt::WA_DeleteOnClose);  // closed is discarded; the next show builds it again
    createMenu();
    createText();
    buildManual();
}

void HelpForm::setVisible(bool visible) {
    // The window is made hidden at start-up; its size waits for the first show, because measuring
    // the menu bar lays out "印刷", whose kanji the main window's menus do not use, and so makes
    // Qt look up and load the menu font's fallback for them.
    if (visible && !m_sized) {
        m_sized = true;
        resize(Px(9300), Px(5205) + menuBar()->sizeHint().height());
    }
    QMainWindow::setVisible(visible);
}

void HelpForm::createMenu() {
    QAction* print = menuBar()->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("print"));
    connect(print, &QAction::triggered, this, qOverload<>(&HelpForm::PrintManual));
}

void HelpForm::createText() {
    // The text box keeps its place and size when the window is resized, so it sits on a plain
    // container rather than in a layout.
    auto* area = new QWidget(this);
    setCentralWidget(area);
    m_richText = new QTextEdit(area);
    m_richText->setObjectName(QStringLiteral("RichTextBox1"));
    m_richText->setGeometry(Px(96), Px(36), Px(9060), Px(5016));
    m_richText->setReadOnly(true);  // a manual to read, select and print
    m_richText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void HelpForm::buildManual() {
    m_richText->setPlainText(QString());
    for (const ManualBlock& block : ManualBlocksInInsertionOrder()) {
        QTextCursor cursor(m_richText->document());
        cursor.setPosition(0);
        QTextCharFormat format;
        format.setForeground(block.colour);
        cursor.insertText(block.text, format);  // CR LF makes one line break
    }
    m_richText->moveCursor(QTextCursor::Start);
}

void HelpForm::PrintManual(QPrinter& printer) {
    print(&printer);
}

void HelpForm::PrintManual() {
    print(nullptr);
}

void HelpForm::print(QPrinter* printer) {
    QString failure;
    if (const std::unique_ptr<Printing> printing = NewPrinting(failure)) {
        printing->PrintRichText(*m_richText, printer, windowTitle(), this);
    } else {
        ShowPrintError(this, failure);
    }
}

}  // namespace quorvel::shell

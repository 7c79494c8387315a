#include "shell/input_keys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

namespace quorvel::shell {

void InputKeys::watch(QLineEdit* box) {
    if (!m_selectAll.contains(box) && !m_successors.contains(box)) {
        box->installEventFilter(this);
    }
}

void InputKeys::selectAllOnFocus(QLineEdit* box) {
    watch(box);
    m_selectAll.insert(box);
}

void InputKeys::chain(QLineEdit* box, QWidget* successor) {
    watch(box);
    m_successors.insert(box, successor);
}

void InputKeys::tabLeaves(QTextEdit* report) {
    report->setTabChangesFocus(true);
    report->installEventFilter(this);
    m_reports.insert(report);
}

bool InputKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && m_reports.contains(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A text edit takes no Ctrl+key as typing, so the tab is put in here.
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ControlModifier) {
            static_cast<QTextEdit*>(watched)->insertPlainText(QStringLiteral("\t"));
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::FocusIn && m_selectAll.contains(watched)) {
        auto* box = static_cast<QLineEdit*>(watched);
        box->selectAll();
        // A click that gives the focus places the caret after this event; select again after it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const auto successor = m_successors.constFind(watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && successor != m_successors.cend()) {
            // The key is consumed even when the successor cannot take the focus.
            (*successor)->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return false;
}

}  // namespace quorvel::shell

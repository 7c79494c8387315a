#include "shell/tests/modal_watcher.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <algorithm>

namespace quorvel::shell::testing {

namespace {

constexpr int kPollMs = 20;
constexpr int kTicksBeforeGivingUp = 10'000 / kPollMs;  // a modal left open 10 s is a hang

bool Matches(QWidget* modal, const QString& classOrObjectName) {
    return classOrObjectName.isEmpty() || modal->objectName() == classOrObjectName ||
           modal->inherits(classOrObjectName.toLatin1().constData());
}

void CloseModal(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace

QString Describe(QWidget* modal) {
    QString text = QStringLiteral("%1 '%2' titled '%3'")
                       .arg(QString::fromLatin1(modal->metaObject()->className()),
                            modal->objectName(), modal->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text += QStringLiteral(" saying '%1'").arg(box->text());
    }
    return text;
}

ModalWatcher::ModalWatcher() {
    m_timer.setInterval(kPollMs);
    QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
    m_timer.start();
}

void ModalWatcher::expect(Handler handler) {
    expect(QString(), std::move(handler));
}

void ModalWatcher::expect(const QString& classOrObjectName, Handler handler) {
    m_expected.emplace_back(classOrObjectName, std::move(handler));
}

QStringList ModalWatcher::takeProblems() {
    QStringList problems = m_problems;
    for (const auto& expected : m_expected) {
        problems << QStringLiteral("an expected modal %1never appeared")
                        .arg(expected.first.isEmpty() ? QString() : expected.first + ' ');
    }
    m_expected.clear();
    m_problems.clear();
    return problems;
}

bool ModalWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        // Closed or hidden: shown again later, it is a modal of its own again.
        m_taken.removeAll(static_cast<QWidget*>(watched));
        watched->removeEventFilter(this);
    }
    return false;
}

bool ModalWatcher::isTaken(const QWidget* modal) {
    m_taken.removeIf([](const QPointer<QWidget>& taken) { return taken.isNull(); });
    return std::any_of(m_taken.cbegin(), m_taken.cend(),
                       [modal](const QPointer<QWidget>& taken) { return taken == modal; });
}

void ModalWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (isTaken(modal)) {
        // Its handler runs or ran, but it is on top and still open.
        if (modal != m_top) {
            m_top = modal;
            m_ticksOpen = 0;
        }
        if (++m_ticksOpen > kTicksBeforeGivingUp) {
            m_problems << QStringLiteral("left open: ") + Describe(modal);
            CloseModal(modal);
        }
        return;
    }
    take(modal);
}

void ModalWatcher::take(QWidget* modal) {
    m_taken.append(modal);
    modal->installEventFilter(this);
    m_top = modal;
    m_ticksOpen = 0;
    if (m_expected.empty() || !Matches(modal, m_expected.front().first)) {
        m_problems << QStringLiteral("unexpected: ") + Describe(modal);
        CloseModal(modal);
        return;
    }
    // Run outside this timer's slot: a handler may open the next modal itself (a timer's slot
    // is not entered again while it runs, so the watcher must be free to see that one).
    Handler handler = std::move(m_expected.front().second);
    m_expected.pop_front();
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [handler = std::move(handler), target] {
        if (target) {
            handler(target);
        }
    });
}

}  // namespace quorvel::shell::testing

#include "shell/tests/window_fixture.h"

#include <QDialog>
#include <QMessageBox>
#include <QTest>

namespace quorvel::shell::testing {

namespace {

constexpr int kPollMs = 20;
constexpr int kTicksBeforeGivingUp = 250;  // five seconds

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
    m_expected.push_back(std::move(handler));
}

QStringList ModalWatcher::takeProblems() {
    QStringList problems = m_problems;
    if (!m_expected.empty()) {
        problems << QStringLiteral("%1 expected modal(s) never appeared").arg(m_expected.size());
    }
    m_expected.clear();
    m_problems.clear();
    return problems;
}

void ModalWatcher::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        return;
    }
    if (modal == m_handled) {
        // Its handler ran but it is still open.
        if (++m_ticksOpen > kTicksBeforeGivingUp) {
            m_problems << QStringLiteral("left open: ") + Describe(modal);
            CloseModal(modal);
        }
        return;
    }
    m_handled = modal;
    m_ticksOpen = 0;
    if (m_expected.empty()) {
        m_problems << QStringLiteral("unexpected: ") + Describe(modal);
        CloseModal(modal);
        return;
    }
    // Run outside this timer's slot: a handler may open the next modal itself (a timer's slot
    // is not entered again while it runs, so the watcher must be free to see that one).
    Handler handler = std::move(m_expected.front());
    m_expected.pop_front();
    QPointer<QWidget> target = modal;
    QTimer::singleShot(0, this, [handler = std::move(handler), target] {
        if (target) {
            handler(target);
        }
    });
}

std::unique_ptr<MainForm> ShowMainForm() {
    auto form = std::make_unique<MainForm>([] { return TestDay(); });
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        qWarning("the main window did not become active");
    }
    return form;
}

}  // namespace quorvel::shell::testing

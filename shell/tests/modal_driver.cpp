/*
 * A 20 ms timer looks up the active modal window and compares each newly seen one with the front
 * of a queue of expectations. A match uses up that entry and schedules its action; a mismatch is
 * recorded and refused, and the entry stays queued. Expectations have to be queued before the call
 * that blocks on the modal.
 */
#include "modal_driver.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace quorvel::shell::testing {

namespace {

constexpr int kPollMs = 20;
// 10'000 / 20 gives 500 ticks, so the 501st repeat sighting is the first one refused.
constexpr int kMaxTicksOpen = 10'000 / kPollMs;  // a modal left open 10 s is a hang

bool Matches(QWidget* modal, const QString& classOrObjectName) {
    // inherits() accepts base classes too: "QDialog" matches a QMessageBox.
    return modal->objectName() == classOrObjectName ||
           modal->inherits(classOrObjectName.toLatin1().constData());
}

}  // namespace

QString Describe(QWidget* modal) {
    QString text = QStringLiteral("%1 '%2' titled '%3'")
                       .arg(QLatin1String(modal->metaObject()->className()), modal->objectName(),
                            modal->windowTitle());
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text += QStringLiteral(" saying '%1'").arg(box->text());
    }
    return text;
}

ModalDriver::ModalDriver() {
    m_timer.setInterval(kPollMs);
    // The connection ends with m_timer, a member, so the captured this outlives it.
    QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
    m_timer.start();
}

void ModalDriver::Expect(const QString& classOrObjectName, Action action) {
    m_expected.emplace_back(classOrObjectName, std::move(action));
}

QStringList ModalDriver::Problems() const {
    // Works on a copy, so repeated calls don't add the unmet expectations twice.
    QStringList problems = m_problems;
    for (const auto& expected : m_expected) {
        problems << QStringLiteral("expected modal %1 never appeared").arg(expected.first);
    }
    return problems;
}

void ModalDriver::poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) {
        return;
    }
    if (modal == m_current) {
        if (++m_ticksOpen > kMaxTicksOpen) {
            refuse(modal, QStringLiteral("left open"));
        }
        return;
    }
    m_current = modal;
    m_ticksOpen = 0;
    if (m_expected.empty() || !Matches(modal, m_expected.front().first)) {
        refuse(modal, QStringLiteral("unexpected"));
        return;
    }
    // Moved out first, because pop_front() destroys the entry.
    Action action = std::move(m_expected.front().second);
    m_expected.pop_front();
    // Run apart from the poll, so that a modal the action opens in turn is polled as well.
    QTimer::singleShot(0, modal, [modal, action = std::move(action)] { action(modal); });
}

void ModalDriver::refuse(QWidget* modal, const QString& why) {
    m_problems << QStringLiteral("%1 modal: %2").arg(why, Describe(modal));
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        dialog->reject();
    } else {
        modal->close();
    }
}

}  // namespace quorvel::shell::testing

#pragma once
// Drives the modal windows a command opens, from a timer, so that a test does not block: each
// expected modal (matched by class name or object name) gets its action in turn; any other modal,
// or one that is left open too long, is recorded as a problem and closed, so the test fails
// instead of hanging.

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace quorvel::shell::testing {

class ModalDriver {
  public:
    using Action = std::function<void(QWidget* modal)>;

    ModalDriver();

    // The next modal must inherit `classOrObjectName` or carry it as object name.
    void Expect(const QString& classOrObjectName, Action action);

    // Unexpected modals, modals left open, and expectations that were never met.
    QStringList Problems() const;

  private:
    void poll();
    void refuse(QWidget* modal, const QString& why);

    QTimer m_timer;
    std::deque<std::pair<QString, Action>> m_expected;
    QStringList m_problems;
    QPointer<QWidget> m_current;
    int m_ticksOpen = 0;
};

// Describes a modal for a failure message: its class, object name, caption and message text.
QString Describe(QWidget* modal);

}  // namespace quorvel::shell::testing

// Fails the test function when the driver saw any problem.
#define QUORVEL_VERIFY_MODALS(driver)       \
    QVERIFY2((driver).Problems().isEmpty(), \
             qPrintable((driver).Problems().join(QLatin1String("; "))))

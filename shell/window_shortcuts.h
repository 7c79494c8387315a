#pragma once
// Makes the main window's Ctrl shortcuts window-wide. Text boxes and the report area claim some
// of them for editing (Ctrl+V as paste) through a ShortcutOverride event that reaches them before
// any action; this application-wide filter turns that claim down for the window's own shortcuts,
// so Ctrl+V opens the version window and nothing is pasted.

#include <QKeySequence>
#include <QList>
#include <QObject>

class QWidget;

namespace quorvel::shell {

class WindowShortcutFilter : public QObject {
    Q_OBJECT

  public:
    WindowShortcutFilter(QWidget* window, QList<QKeySequence> shortcuts);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* m_window;
    QList<QKeySequence> m_shortcuts;
};

}  // namespace quorvel::shell

#include "shell/window_shortcuts.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorvel::shell {

WindowShortcutFilter::WindowShortcutFilter(QWidget* window, QList<QKeySequence> shortcuts)
    : QObject(window), m_window(window), m_shortcuts(std::move(shortcuts)) {}

bool WindowShortcutFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) {
        return false;
    }
    if (static_cast<QWidget*>(watched)->window() != m_window) {
        return false;  // other windows keep their own keys
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    if (!m_shortcuts.contains(pressed)) {
        return false;
    }
    // Left unaccepted, the key goes to the shortcut map, which triggers the window's action.
    event->ignore();
    return true;
}

}  // namespace quorvel::shell

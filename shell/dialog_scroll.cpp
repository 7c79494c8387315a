/*
 * Puts a dialog's content in a scroll area above a fixed bottom row and limits that area to the
 * room on the screen. The constructor builds the layout and follows the focus; fit() then measures
 * and sizes the scroll area, and the dialog takes its own size from the layout. The content must
 * already have a layout when it is handed over.
 */
#include "shell/dialog_scroll.h"

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include "shell/screen_fit.h"

namespace quorvel::shell {

DialogScroll::DialogScroll(QDialog* dialog, QWidget* content, QLayout* bottom, const QString& name)
    : QObject(dialog), m_dialog(dialog), m_content(content), m_bottom(bottom) {
    content->layout()->setContentsMargins(0, 0, 0, 0);
    m_scroll = new QScrollArea(dialog);
    m_scroll->setObjectName(name);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);
    auto* whole = new QVBoxLayout(dialog);
    whole->addWidget(m_scroll);
    whole->addLayout(bottom);
    // The dialog follows the layout's size hint, so resizing the scroll area in fit() resizes the
    // dialog too.
    whole->setSizeConstraint(QLayout::SetFixedSize);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && m_content->isAncestorOf(now)) {
            m_scroll->ensureWidgetVisible(now);
        }
    });
}

void DialogScroll::fit() {
    const QWidget* parent = m_dialog->parentWidget();
    const QWidget* owner = parent != nullptr ? parent->window() : m_dialog;
    const QScreen* screen = owner->screen();
    if (screen == nullptr) {
        return;
    }
    // The dialog gets a frame like the main window's (none before the window manager framed it).
    const QSize frame = owner->frameGeometry().size() - owner->geometry().size();
    QLayout* whole = m_dialog->layout();
    const QMargins margins = whole->contentsMargins();
    const QSize around(
        margins.left() + margins.right(),
        margins.top() + margins.bottom() + whole->spacing() + m_bottom->sizeHint().height());
    // With 728 pixels of height available, a 30-pixel frame and 60 pixels around the view, 638
    // remain for it.
    const QSize room = screen->availableGeometry().size() - frame - around;
    m_scroll->setFixedSize(ScrolledViewSize(
        m_content->sizeHint(), room, m_dialog->style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    whole->activate();  // the new size now, for QDialog to place the dialog by
}

}  // namespace quorvel::shell

#include "shell/application_setup.h"

#include <qpa/qplatformfontdatabase.h>
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "model/main_model.h"

namespace quorvel::shell {

namespace {

// IPAPGothic is the proportional gothic of fonts-ipafont-gothic.
const QString kDesignFontStandIn = QStringLiteral("IPAPGothic");
const std::array<QString, 2> kDesignFontNames = {QStringLiteral("ＭＳ Ｐゴシック"),
                                                 QStringLiteral("MS PGothic")};

QtMessageHandler g_previousHandler = nullptr;
std::vector<std::pair<QtMsgType, QString>> g_heldMessages;

void HoldStartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        const std::string line = model::NoDisplayMessage();
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);  // the half-built application is never torn down
    }
    if (type == QtFatalMsg) {
        g_previousHandler(type, context, text);
        return;
    }
    g_heldMessages.emplace_back(type, text);
}

// A style icon read when it is first drawn or measured rather than when it is asked for.
class DeferredStyleIcon : public QIconEngine {
  public:
    struct Source {
        QPointer<QStyle> style;
        QStyle::StandardPixmap which;
        std::optional<QStyleOption> option;
        QPointer<QWidget> widget;
        QIcon icon;
        bool read = false;
    };

    explicit DeferredStyleIcon(std::shared_ptr<Source> source) : m_source(std::move(source)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return m_source->read && m_source->icon.isNull(); }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(m_source); }

  private:
    const QIcon& icon() {
        Source& source = *m_source;
        if (!source.read) {
            source.read = true;
            if (source.style) {
                source.icon = source.style->standardIcon(
                    source.which, source.option ? &*source.option : nullptr, source.widget.data());
            }
        }
        return source.icon;
    }

    std::shared_ptr<Source> m_source;
};

// Fusion, except that the icon of the menu bar's overflow button is read when first drawn. The
// menu bar asks for it when it is made, and Qt reads that file by guessing its format, which
// loads every installed image plugin; the button shows only when the menus do not fit.
class WindowStyle : public QProxyStyle {
  public:
    explicit WindowStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which != SP_ToolBarHorizontalExtensionButton &&
            which != SP_ToolBarVerticalExtensionButton) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        auto source = std::make_shared<DeferredStyleIcon::Source>();
        source->style = baseStyle();
        source->which = which;
        if (option != nullptr) {
            source->option = *option;
            source->option->styleObject = nullptr;  // may be gone by then
        }
        source->widget = const_cast<QWidget*>(widget);
        return QIcon(new DeferredStyleIcon(std::move(source)));
    }
};

void AliasDesignFont() {
    // families(), not hasFamily(): that looks each name up through fontconfig first, which costs
    // about as much as loading fontconfig's settings.
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(kDesignFontStandIn, Qt::CaseInsensitive)) {
        return;
    }
    for (const QString& name : kDesignFontNames) {
        if (installed.contains(name, Qt::CaseInsensitive)) {
            continue;  // the design font itself is installed
        }
        QPlatformFontDatabase::registerAliasToFontFamily(kDesignFontStandIn, name);
        QFont::removeSubstitutions(name);
    }
}

}  // namespace

NoDisplayGuard::NoDisplayGuard() {
    g_previousHandler = qInstallMessageHandler(HoldStartMessages);
}

NoDisplayGuard::~NoDisplayGuard() {
    qInstallMessageHandler(g_previousHandler);
    for (const auto& [type, text] : g_heldMessages) {
        g_previousHandler(type, QMessageLogContext(), text);
    }
    g_heldMessages.clear();
}

void InstallFontSubstitutes() {
    for (const QString& name : kDesignFontNames) {
        QFont::insertSubstitution(name, kDesignFontStandIn);
    }
}

void SetUpApplication(QApplication& app) {
    AliasDesignFont();
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Quorvel"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(new WindowStyle(fusion));
    }
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace quorvel::shell

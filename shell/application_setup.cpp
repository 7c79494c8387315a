#include "shell/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>

#include "model/main_model.h"

namespace quorvel::shell {

namespace {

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
    // IPAPGothic is the proportional gothic of fonts-ipafont-gothic.
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"));
}

void SetUpApplication(QApplication& app) {
    // Lets the desktop match the window to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.quorvel.Quorvel"));
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(fusion);
    }
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ja"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(translator);
    }
}

}  // namespace quorvel::shell

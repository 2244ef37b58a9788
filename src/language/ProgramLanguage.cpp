// Installs the translations for the system's language and tells the locale numbers are shown in.

#include "language/ProgramLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace ProgramLanguage {

namespace {

const QString KestrinCatalogue = QStringLiteral("kestrin");
const QString QtCatalogue = QStringLiteral("qtbase");

// What is installed now: nothing while Kestrin speaks English.
struct Installed
{
    std::unique_ptr<QTranslator> kestrin;
    std::unique_ptr<QTranslator> qt;
    QLocale shown = QLocale::c();
};

Installed &installed()
{
    static Installed now;
    return now;
}

void uninstall()
{
    Installed &now = installed();
    for (const std::unique_ptr<QTranslator> *translator : {&now.kestrin, &now.qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
    }
    now = Installed();
}

bool isEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// Installs Kestrin's translation for language, and Qt's when there is one.
bool installFor(const QLocale &language, const QString &folder)
{
    auto kestrin = std::make_unique<QTranslator>();
    if (!kestrin->load(language, KestrinCatalogue, QStringLiteral("_"), folder))
        return false;
    uninstall();
    Installed &now = installed();
    QCoreApplication::installTranslator(kestrin.get());
    now.kestrin = std::move(kestrin);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(language, QtCatalogue, QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        now.qt = std::move(qt);
    }
    // The system's country where the system speaks the same language
    // (German in Austria), the language's own country otherwise.
    const QLocale translation(now.kestrin->language());
    now.shown = QLocale().language() == translation.language() ? QLocale() : translation;
    return true;
}

} // namespace

QString installedFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/" KESTRIN_TRANSLATION_FOLDER));
}

bool install(const QString &folder)
{
    // In the user's order of preference: English before a translated
    // language keeps Kestrin in English.
    for (const QString &name : QLocale().uiLanguages()) {
        const QLocale language(name);
        if (isEnglish(language))
            break;
        if (installFor(language, folder))
            return true;
    }
    uninstall();
    return false;
}

bool installLanguage(const QString &language, const QString &folder)
{
    const QLocale locale(language);
    if (isEnglish(locale)) {
        uninstall();
        return false;
    }
    return installFor(locale, folder);
}

QLocale shownLocale()
{
    return installed().shown;
}

QString number(qint64 value)
{
    return shownLocale().toString(value);
}

QString decimal(double value, int precision)
{
    return shownLocale().toString(value, 'g', precision);
}

} // namespace ProgramLanguage

#pragma once

#include <QLocale>
#include <QString>

// The language Kestrin speaks: the first of the system's languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that it has a translation for,
// English when there is none or English comes first. English is the language of the source and
// needs no translation. Only what the user reads follows it: files are
// written the same in every language.
namespace ProgramLanguage {

// The folder of the installed translations, found from the program's own
// (../share/kestrin/translations).
QString installedFolder();

// Installs Kestrin's translation from folder, and Qt's own for the same
// language, for the system's languages. Returns whether Kestrin now speaks
// another language than English.
bool install(const QString &folder = installedFolder());

// Installs the translation of language ("de", "fr") from folder; for
// English it takes any translation installed before away. For the tests,
// which look at every window in each language.
bool installLanguage(const QString &language, const QString &folder);

// The locale numbers, dates and times are shown in: the translation's
// language in the system's country when they match; while Kestrin speaks
// English, the C locale, as Kestrin has always shown them.
QLocale shownLocale();

// A number as the user reads it: in English as QString::number writes it.
// Dates and times are shown with shownLocale() in a format that is itself
// translated, so that each language writes them its own way.
QString number(qint64 value);
QString decimal(double value, int precision);

} // namespace ProgramLanguage

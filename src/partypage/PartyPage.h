#pragma once

#include "persistence/FileError.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class Roster;

// The party as one web page to share with the players: a table of everyone
// on top, then a card per character with the picture, the attributes, Luck,
// Moon Stones, Points in reserve, the powers that are not 0, the bio and the
// subplots. The page stands alone: its one style sheet is inside, pictures
// go in as data URIs, it holds no script and fetches nothing. It fits a
// phone's width (the cards alone), prints a character per piece where it
// fits, and follows the reader's light or dark setting. Every text from the
// roster is escaped, so a bio holding markup shows it as written.
class PartyPage
{
    Q_DECLARE_TR_FUNCTIONS(PartyPage)

public:
    // title names the page (the save set's name, or empty); hiddenCount is
    // how many characters of the roster the filter hides, which the page
    // says.
    PartyPage(QString title, int hiddenCount);

    // The page of the characters of roster, in their order. Their pictures
    // are read here.
    QString html(const Roster &roster) const;
    // Writes the page to path through QSaveFile: an earlier file there is
    // replaced only by a page written whole.
    std::optional<FileError> write(const Roster &roster, const QString &path) const;

    // What the window tells the user when writing the page to path failed.
    static QString errorMessage(const QString &path, const FileError &error);

private:
    QString m_title;
    int m_hiddenCount;
};

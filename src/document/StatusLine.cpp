// The status bar: the open file, the count of characters, the last auto-save, news.

#include "document/StatusLine.h"

#include "document/AutoSaver.h"
#include "document/FileCommands.h"
#include "document/RosterDocument.h"
#include "language/ProgramLanguage.h"
#include "model/Roster.h"
#include "widgets/ElidedLabel.h"

#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStatusBar>
#include <QTime>

// The labels are children of the bar, and setStatusBar hands the bar to the window, which owns it
// from then on.
StatusLine::StatusLine(RosterDocument &document, FileCommands &files, AutoSaver &autoSaver, QMainWindow *window)
    : QObject(window),
      m_document(document),
      m_bar(new QStatusBar(window)),
      m_file(new ElidedLabel(Qt::ElideMiddle, m_bar)),
      m_count(new QLabel(m_bar)),
      m_autoSaved(new QLabel(m_bar))
{
    m_bar->setObjectName(QStringLiteral("StatusBar1"));
    // The window has a fixed size.
    m_bar->setSizeGripEnabled(false);
    m_file->setObjectName(QStringLiteral("lblFilePath"));
    m_count->setObjectName(QStringLiteral("lblCharacterCount"));
    m_autoSaved->setObjectName(QStringLiteral("lblAutoSaved"));
    // Room between the texts, which the status bar sets side by side.
    for (QLabel *label : std::initializer_list<QLabel *>{m_file, m_autoSaved, m_count})
        label->setContentsMargins(4, 0, 8, 0);
    // Stretch 1 gives the path all the room the right-hand labels leave, and ElidedLabel shortens
    // it in the middle. A message from showMessage covers this label but not the permanent ones,
    // so the count and the auto-save time stay in sight.
    m_bar->addWidget(m_file, 1);
    m_bar->addPermanentWidget(m_autoSaved);
    m_bar->addPermanentWidget(m_count);
    window->setStatusBar(m_bar);

    connect(&document, &RosterDocument::filePathChanged, this, &StatusLine::showFile);
    connect(&document, &RosterDocument::rosterChanged, this, &StatusLine::showCount);
    connect(&document, &RosterDocument::rosterChanged, this, &StatusLine::dropSavedNews);
    connect(&files, &FileCommands::saved, this, &StatusLine::tellSaved);
    connect(&autoSaver, &AutoSaver::autoSaved, this, &StatusLine::showAutoSaved);
    // The signals report only later changes, so the path and the count are shown once here; the
    // auto-save label stays empty until the first auto-save.
    showFile();
    showCount();
}

void StatusLine::tell(const QString &news)
{
    m_bar->showMessage(news, NewsMs);
}

// It says what the roster shown is: it stays until the roster changes.
void StatusLine::tellSaved(const QString &path)
{
    // Only the file name: a path ending in party.txt gives "Saved to party.txt". Unlike tell(), no
    // timeout is given.
    m_savedNews = tr("Saved to %1").arg(QFileInfo(path).fileName());
    m_bar->showMessage(m_savedNews);
}

void StatusLine::dropSavedNews()
{
    // The bar is cleared only while it still shows the save news, so news from tell() that came
    // after it stays.
    if (!m_savedNews.isEmpty() && m_bar->currentMessage() == m_savedNews)
        m_bar->clearMessage();
    m_savedNews.clear();
}

void StatusLine::showFile()
{
    m_file->setFullText(QDir::toNativeSeparators(m_document.filePath()));
}

void StatusLine::showCount()
{
    m_count->setText(tr("%1 of %2 characters")
                         .arg(ProgramLanguage::number(m_document.roster().RosterCount()),
                              ProgramLanguage::number(Roster::SlotCount)));
}

void StatusLine::showAutoSaved()
{
    m_autoSaved->setText(
        tr("Auto-saved at %1").arg(ProgramLanguage::shownLocale().toString(QTime::currentTime(), tr("HH:mm"))));
}

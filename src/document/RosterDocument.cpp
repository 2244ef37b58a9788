// The roster as a document: its history of steps and its saved state.

#include "document/RosterDocument.h"

#include "model/Roster.h"

#include <QList>

namespace {

// The history keeps this many steps; each holds the characters of one side
// of its change, whose texts Qt shares with the roster until either changes.
constexpr int HistoryLimit = 100;

QList<CharacterRecord> charactersOf(const Roster &roster)
{
    QList<CharacterRecord> characters;
    characters.reserve(roster.RosterCount());
    for (int slot = 0; slot < roster.RosterCount(); ++slot)
        characters.append(roster.at(slot));
    return characters;
}

void putCharacters(Roster &roster, const QList<CharacterRecord> &characters)
{
    roster.removeAll();
    for (const CharacterRecord &character : characters)
        roster.append(character);
}

} // namespace

// One recorded change: it holds the roster and the view of the other side
// of the change and swaps them in for undo and for redo alike; a close also
// swaps the file.
class RosterDocument::Step : public QUndoCommand
{
public:
    Step(RosterDocument &document, const QString &text, QList<CharacterRecord> before, std::any viewBefore,
         std::optional<FileSide> fileBefore)
        : QUndoCommand(text),
          m_document(document),
          m_other(std::move(before)),
          m_otherView(std::move(viewBefore)),
          m_otherFile(std::move(fileBefore))
    {
    }

    void undo() override { swap(); }
    void redo() override
    {
        // The change was made before the step was recorded.
        if (m_done)
            swap();
        m_done = true;
    }

private:
    void swap()
    {
        QList<CharacterRecord> current = charactersOf(m_document.m_roster);
        std::any currentView = m_document.captureView();
        putCharacters(m_document.m_roster, m_other);
        if (m_document.m_restoreView)
            m_document.m_restoreView(m_otherView);
        m_other = std::move(current);
        m_otherView = std::move(currentView);
        if (m_otherFile) {
            const FileSide currentFile{m_document.m_filePath, m_document.hasUnsavedChanges()};
            m_document.setFilePath(m_otherFile->path);
            m_document.m_pendingUnsaved = m_otherFile->unsaved;
            m_otherFile = currentFile;
        }
        m_document.noteChange();
    }

    RosterDocument &m_document;
    QList<CharacterRecord> m_other;
    std::any m_otherView;
    std::optional<FileSide> m_otherFile;
    bool m_done = false;
};

RosterDocument::RosterDocument(Roster &roster, QObject *parent)
    : QObject(parent), m_roster(roster)
{
    m_history.setUndoLimit(HistoryLimit);
    connect(&m_history, &QUndoStack::cleanChanged, this,
            [this](bool clean) { emit unsavedChangesChanged(!clean); });
    // The clean state belongs to a place in the history: it can be set only
    // once undo or redo has moved there.
    connect(&m_history, &QUndoStack::indexChanged, this, [this] {
        if (!m_pendingUnsaved)
            return;
        const bool unsaved = *m_pendingUnsaved;
        m_pendingUnsaved.reset();
        if (unsaved)
            m_history.resetClean();
        else
            m_history.setClean();
    });
}

// The history, going down with the document, would still report its clean
// state to observers of a document that is half gone.
RosterDocument::~RosterDocument()
{
    m_history.disconnect(this);
}

void RosterDocument::edit(const QString &text, const std::function<void(Roster &)> &change)
{
    record(text, change, std::nullopt);
}

void RosterDocument::record(const QString &text, const std::function<void(Roster &)> &change,
                            std::optional<FileSide> file)
{
    if (m_editDepth > 0) {
        change(m_roster);
        return;
    }
    QList<CharacterRecord> before = charactersOf(m_roster);
    std::any viewBefore = captureView();
    ++m_editDepth;
    try {
        change(m_roster);
    } catch (...) {
        --m_editDepth;
        throw;
    }
    --m_editDepth;
    if (charactersOf(m_roster) == before)
        return;
    m_history.push(new Step(*this, text, std::move(before), std::move(viewBefore), std::move(file)));
    noteChange();
}

void RosterDocument::setViewKeeper(std::function<std::any()> capture, std::function<void(const std::any &)> restore)
{
    m_captureView = std::move(capture);
    m_restoreView = std::move(restore);
}

std::any RosterDocument::captureView() const
{
    return m_captureView ? m_captureView() : std::any();
}

void RosterDocument::noteChange()
{
    ++m_revision;
    emit rosterChanged();
}

void RosterDocument::opened(const QString &path)
{
    m_history.clear();
    m_writtenRevision = m_revision;
    setFilePath(path);
}

void RosterDocument::saved(const QString &path)
{
    m_history.setClean();
    m_writtenRevision = m_revision;
    setFilePath(path);
}

void RosterDocument::autoSaved()
{
    m_writtenRevision = m_revision;
}

void RosterDocument::restored(const QString &path)
{
    m_history.clear();
    m_history.resetClean();
    m_writtenRevision = m_revision;
    setFilePath(path);
}

void RosterDocument::close(const QString &text, const std::function<void(Roster &)> &change)
{
    record(text, change, FileSide{m_filePath, hasUnsavedChanges()});
    m_history.setClean();
    setFilePath(QString());
}

void RosterDocument::setFilePath(const QString &path)
{
    if (path == m_filePath)
        return;
    m_filePath = path;
    emit filePathChanged(path);
}

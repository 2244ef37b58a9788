#pragma once

#include "history/HistoryTimeline.h"

#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class Dialogs;
class QCategoryAxis;
class QValueAxis;
class HistoryCommands;
class RosterDocument;
class SaveHistory;

namespace Ui {
class HistoryWindow;
}

// The saves of the open set, newest first, with what changed in each; the
// characters of the chosen save; a chart of the checked characters' value
// over the saves. A character or a whole save can be brought back, and old
// saves forgotten. It follows the document's set and each save recorded; a
// history it cannot read is reported in the window, never changed.
class HistoryWindow : public QWidget
{
    Q_OBJECT

public:
    HistoryWindow(RosterDocument &document, Dialogs &dialogs, HistoryCommands &commands, QWidget *parent = nullptr);
    ~HistoryWindow() override;

private:
    // Shows the history of the save set at path; with no set it keeps the
    // history shown, if any.
    void followSaveSet(const QString &path);
    void reload();
    void showCharacters();
    void showChart();
    void showSize();
    void enableCommands();
    void restoreCharacter();
    void openSave();
    void forgetOlder();

    // The save chosen in lstSaves, if any.
    const HistorySave *selectedSave() const;
    QString shownTime(const HistorySave &save) const;

    std::unique_ptr<Ui::HistoryWindow> ui;
    RosterDocument &m_document;
    Dialogs &m_dialogs;
    HistoryCommands &m_commands;
    std::unique_ptr<SaveHistory> m_history;
    std::optional<HistoryTimeline> m_timeline;
    // Checked by the timeline's track, so that a character stays charted
    // from save to save, also when renamed.
    QSet<QString> m_charted;
    QCategoryAxis *m_time;
    QValueAxis *m_values;
};

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// What a window over the roster may ask of the main window's list: which
// characters it shows under the filter, to select one as a click on its row
// does, and to put a text into the filter box. The main window gives the
// three answers; shownChanged() follows the filter and the list.
class ShownRoster : public QObject
{
    Q_OBJECT

public:
    struct Answers
    {
        // The slots of the characters the list shows, in list order.
        std::function<std::vector<int>()> shownSlots;
        std::function<void(int slot)> select;
        std::function<void(const QString &text)> setFilterText;
    };

    ShownRoster(Answers answers, QObject *parent);

    std::vector<int> shownSlots() const { return m_answers.shownSlots(); }
    void select(int slot) { m_answers.select(slot); }
    void setFilterText(const QString &text) { m_answers.setFilterText(text); }

signals:
    // The characters shown may be others now: the filter or the list changed.
    void shownChanged();

private:
    Answers m_answers;
};

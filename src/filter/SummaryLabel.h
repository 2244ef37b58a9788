#pragma once

#include <QLabel>
#include <QStringList>

class RosterSummary;

// The lines under the roster list with the figures of the characters it
// shows, in a smaller type so that they fit beside the Delete button. It
// asks for no room of its own; each line shows as much as fits, and the
// tip holds them whole.
class SummaryLabel : public QLabel
{
    Q_OBJECT

public:
    explicit SummaryLabel(QWidget *parent = nullptr);

    void showSummary(const RosterSummary &summary);
    QString fullText() const { return m_lines.join(u'\n'); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    QStringList m_lines;
};

#pragma once

#include <QString>

class QTabWidget;

// The caption of the tab currently shown, read and written as plain text:
// an "&" shows as typed. A caption too long for its tab is shown shortened,
// so that the other tabs stay in view; caption() gives it back whole.
class TabControl
{
public:
    explicit TabControl(QTabWidget *tabs) : m_tabs(tabs) {}

    QString caption() const;
    // Renames the current tab only.
    void setCaption(const QString &caption);

private:
    QString shownCaption(const QString &caption) const;

    QTabWidget *m_tabs;
};

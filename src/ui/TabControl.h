#pragma once

#include <QString>

class QTabWidget;

// The caption of the tab currently shown, read and written as plain text.
class TabControl
{
public:
    explicit TabControl(QTabWidget *tabs) : m_tabs(tabs) {}

    QString caption() const;
    // Renames the current tab only.
    void setCaption(const QString &caption);

private:
    QTabWidget *m_tabs;
};

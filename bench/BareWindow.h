#pragma once

#include <QMainWindow>
#include <QTabWidget>
#include <QTreeWidget>

// The floor Qt itself sets: a main window holding a tab widget with one
// tree widget, with the client size of Kestrin's main window (913 x 560
// pixels at 96 dots per inch) so that both paint as many pixels.
class BareWindow : public QMainWindow
{
public:
    BareWindow()
    {
        auto *tabs = new QTabWidget;
        tabs->addTab(m_tree, QStringLiteral("Character Entry"));
        setCentralWidget(tabs);
        resize(913, 560);
    }

    QTreeWidget *tree() const { return m_tree; }

private:
    QTreeWidget *m_tree = new QTreeWidget;
};

#pragma once

#include <QObject>

class QWidget;
class RosterDocument;

// Keeps a window's title naming the document's file, with Qt's mark for
// unsaved changes: "party.txt[*] - Kestrin" with a file, "Untitled[*] -
// Kestrin" for characters without one (always marked), and "Kestrin" for an
// empty roster without one.
class DocumentTitle : public QObject
{
    Q_OBJECT

public:
    DocumentTitle(RosterDocument &document, QWidget *window);

private:
    void update();

    RosterDocument &m_document;
    QWidget *m_window;
};

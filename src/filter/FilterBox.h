#pragma once

#include <QLineEdit>
#include <QStringList>

// The box above the roster list where the user types a filter. Escape
// empties it; terms it cannot read give it a red frame and a tip saying why,
// which goes as soon as they are mended.
class FilterBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit FilterBox(QWidget *parent = nullptr);

    // Shows the reasons why terms could not be read; none clears the frame.
    void showProblems(const QStringList &problems);
    bool showsProblems() const { return m_showsProblems; }
    // Puts the cursor in the box, bringing its tab to the front.
    void takeFocus();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_showsProblems = false;
};

#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;

// One-line boxes holding texts too long to edit in them. A save set may
// bring an attribute of a million characters; a line box lays such a text
// out for seconds and hundreds of megabytes, and cutting it to the box's
// limit would lose it. A held box shows the text shortened and read-only,
// and gives it back whole until the user lets it go with Delete or
// Backspace, which empties the box for a new value.
class HeldTexts : public QObject
{
    Q_OBJECT

public:
    explicit HeldTexts(QObject *parent = nullptr);

    // Whether text is too long to be edited in a line box.
    static bool tooLongToEdit(const QString &text);

    // Shows text in box shortened and read-only, keeping it whole.
    void hold(QLineEdit *box, const QString &text);
    // Lets every held box go: editable again, at its own length limit.
    void releaseAll();

    // The whole text of a held box, the box's own text otherwise.
    QString text(QLineEdit *box) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        QString text;
        // The box's own, given back on release.
        QString toolTip;
        int maxLength;
    };
    void release(QLineEdit *box);

    QHash<QLineEdit *, Held> m_held;
};

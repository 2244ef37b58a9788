#pragma once

#include <QLabel>
#include <QString>

// A one-line label that shows as much of its text as fits, an ellipsis
// standing for the rest, with the whole text as its tip. It asks for no
// width, so a long text never widens the window that holds it.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);

    QString fullText() const { return m_fullText; }
    void setFullText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void elide();

    Qt::TextElideMode m_mode;
    QString m_fullText;
};

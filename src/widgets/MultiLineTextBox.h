#pragma once

#include <QPlainTextEdit>

#include <optional>

// A multi-line text box with a maximum length for what the user types or
// pastes. Text set by the program through setText is taken whole, so a long
// text read from a file is never cut by showing it.
//
// Qt lays out each paragraph in one piece, in time that grows faster than
// its length, and keeps a block for every paragraph: a bio of a million
// characters on one line froze the window for minutes, one of sixty million
// in short lines for seconds. A text longer than the window's boxes let the
// user type is therefore shown read-only, in short blocks that hold its own
// lines, a long line broken for the eye only; text() gives it back exactly
// as it was set. Of a text of many millions of characters, which no one
// reads in a box, the first millions are shown and the rest counted.
class MultiLineTextBox : public QPlainTextEdit
{
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)

public:
    // The longest text the box shows as it is and lets the user edit.
    static constexpr qsizetype LongestEditableText = 20000;
    // The longest block a longer text is shown in.
    static constexpr qsizetype LongestShownBlock = 1000;
    // The most characters of a text the box shows.
    static constexpr qsizetype LongestShownText = 4000000;

    explicit MultiLineTextBox(QWidget *parent = nullptr);

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength) { m_maxLength = maxLength; }

    QString text() const;
    // While the box is hidden the text waits until the box is shown: laying
    // out a long text costs milliseconds that no one would see.
    void setText(const QString &text);

protected:
    bool event(QEvent *event) override;

private:
    void applyText(const QString &text);
    void applyPendingText();
    void limitInsertion(int position, int charsRemoved, int charsAdded);

    int m_maxLength = 32767;
    bool m_settingText = false;
    std::optional<QString> m_pendingText;
    // The whole text while the box shows it read-only in short blocks.
    std::optional<QString> m_longText;
};

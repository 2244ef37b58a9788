#pragma once

#include "dialogs/Dialogs.h"

#include <QList>
#include <QQueue>

#include <functional>
#include <variant>

// A Dialogs for tests: each question takes the next scripted answer and is
// recorded, so a test can assert on the exact text, title and buttons. A
// question with no answer queued, or of the wrong kind, fails the running
// test at once instead of waiting for a user.
class ScriptedDialogs : public Dialogs
{
public:
    struct Message
    {
        QString text;
        QString title; // as the user sees it: "Kestrin" when none was given
        MessageButtons buttons;
    };
    struct FileQuestion
    {
        FileRequest request;
    };

    // Queue the answer to the next Yes/No/Cancel box; OK-only boxes take none.
    void answerMessage(MessageAnswer answer);
    // Queue the answer to the next file dialog: a path, or a cancel.
    void answerFile(const QString &path);
    void cancelFile();

    const QList<Message> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    const QList<FileQuestion> &fileQuestions() const { return m_fileQuestions; }
    // Runs the action while the next message box is open, as a timer tick
    // that arrives during a modal box would run.
    void whileNextMessageOpen(std::function<void()> action);
    // The paths of every picture the program loaded, in order.
    const QStringList &pictureLoads() const { return m_pictureLoads; }
    // Answers queued but never asked for.
    int unusedAnswers() const { return int(m_answers.size()); }
    void clear();

    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageButtons buttons,
                              const QString &title) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QImage> loadPicture(const QString &path) override;

private:
    struct FileAnswer
    {
        std::optional<QString> path;
    };
    using Answer = std::variant<MessageAnswer, FileAnswer>;

    QQueue<Answer> m_answers;
    QList<Message> m_messages;
    QList<FileQuestion> m_fileQuestions;
    QStringList m_pictureLoads;
    std::function<void()> m_whileMessageOpen;
};

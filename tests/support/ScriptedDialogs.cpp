/*
 * Stands in for the program's message boxes, file dialogs and picture loading during tests.
 * Questions are answered from one queue of scripted answers, in the order they were queued. Every
 * message, file question and picture load is recorded so tests can check them. Message and file
 * answers share the queue, so a file answer at its head makes a message question fail, and a
 * message answer there makes a file question fail.
 */
#include "ScriptedDialogs.h"

#include <QTest>

#include <utility>

void ScriptedDialogs::answerMessage(MessageAnswer answer)
{
    m_answers.enqueue(answer);
}

void ScriptedDialogs::answerFile(const QString &path)
{
    m_answers.enqueue(FileAnswer{path});
}

void ScriptedDialogs::cancelFile()
{
    // A FileAnswer with a default-constructed path is queued as the answer of a cancelled file
    // dialog.
    m_answers.enqueue(Answer(std::in_place_type<FileAnswer>));
}

void ScriptedDialogs::whileNextMessageOpen(std::function<void()> action)
{
    m_whileMessageOpen = std::move(action);
}

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Message &message : m_messages)
        texts << message.text;
    return texts;
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_messages.clear();
    m_fileQuestions.clear();
    m_pictureLoads.clear();
    m_whileMessageOpen = nullptr;
}

MessageAnswer ScriptedDialogs::showMessage(QWidget *, const QString &text, MessageButtons buttons,
                                           const QString &title)
{
    const OpenQuestion open(*this);
    m_messages.append({text, title.isEmpty() ? QStringLiteral("Kestrin") : title, buttons});
    if (m_whileMessageOpen)
        std::exchange(m_whileMessageOpen, nullptr)();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok; // an OK-only box has nothing to choose
    // An empty queue, or a file answer at its head, fails the test and returns Cancel without
    // consuming anything from the queue.
    if (m_answers.isEmpty() || !std::holds_alternative<MessageAnswer>(m_answers.head())) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected question: \"%1\"").arg(text)), __FILE__, __LINE__);
        return MessageAnswer::Cancel;
    }
    return std::get<MessageAnswer>(m_answers.dequeue());
}

std::optional<QString> ScriptedDialogs::chooseFile(QWidget *, const FileRequest &request)
{
    const OpenQuestion open(*this);
    m_fileQuestions.append({request});
    // A missing answer, or a message answer at the head of the queue, fails the test and returns
    // no path, leaving the queue as it was.
    if (m_answers.isEmpty() || !std::holds_alternative<FileAnswer>(m_answers.head())) {
        QTest::qFail("Unexpected file dialog", __FILE__, __LINE__);
        return std::nullopt;
    }
    return std::get<FileAnswer>(m_answers.dequeue()).path;
}

std::optional<QImage> ScriptedDialogs::loadPicture(const QString &path)
{
    m_pictureLoads.append(path);
    return readPictureFile(path);
}

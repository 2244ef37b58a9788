#pragma once

// The seam for questions to the user: message boxes, file dialogs and
// picture loading, which the program answers with Qt's dialogs and the tests
// from a script.

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QWidget;

// ReplaceAddBesideCancel: Yes, No and Cancel as the words of a question
// about a character whose name is taken ("Replace", "Add Beside", "Cancel").
enum class MessageButtons { Ok, YesNo, YesNoCancel, ReplaceAddBesideCancel };

// The button the user pressed; the numbers are the classic message-box codes.
enum class MessageAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct FileRequest
{
    enum class Mode { Open, Save };

    Mode mode = Mode::Open;
    QString fileName;      // proposed name; may be empty
    QString filter;        // Qt's form: "Text files (*.txt)"; empty for all files
    QString defaultSuffix; // "txt", appended to a typed name without one
    QString directory;     // where the dialog starts; empty for the current folder
};

// Every modal question the program asks, and picture loading, go through
// here: the program uses Qt's dialogs, the tests answer from a script and
// read what was asked.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal message box; an empty title shows the application's title.
    virtual MessageAnswer showMessage(QWidget *parent, const QString &text,
                                      MessageButtons buttons = MessageButtons::Ok,
                                      const QString &title = QString()) = 0;

    // A modal open or save dialog; no value when the user cancelled.
    virtual std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) = 0;

    // The picture at a path: the empty path gives an empty image; a missing
    // file or one that is not a picture gives no value.
    virtual std::optional<QImage> loadPicture(const QString &path) = 0;

    // True while a message box or file dialog waits for the user.
    bool isAsking() const { return m_openQuestions > 0; }

protected:
    // Counts a question as open for as long as it lives.
    class OpenQuestion
    {
    public:
        explicit OpenQuestion(Dialogs &dialogs) : m_dialogs(dialogs) { ++m_dialogs.m_openQuestions; }
        ~OpenQuestion() { --m_dialogs.m_openQuestions; }
        OpenQuestion(const OpenQuestion &) = delete;
        OpenQuestion &operator=(const OpenQuestion &) = delete;

    private:
        Dialogs &m_dialogs;
    };

private:
    int m_openQuestions = 0;
};

// Reads a picture file the way every Dialogs implementation does. Only a
// regular file is read: any other path (a directory, a named pipe, a
// device) gives no value, as an unreadable picture does. A picture larger
// than bounds (when given) is decoded no larger than it needs to fit them,
// in proportion: a JPEG then decodes at a fraction of its size, in a
// fraction of the time. It touches no widget, so any thread may call it.
std::optional<QImage> readPictureFile(const QString &path, QSize bounds = QSize());

// The production implementation over QMessageBox and QFileDialog.
class QtDialogs : public Dialogs
{
public:
    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageButtons buttons,
                              const QString &title) override;
    std::optional<QString> chooseFile(QWidget *parent, const FileRequest &request) override;
    std::optional<QImage> loadPicture(const QString &path) override;
};

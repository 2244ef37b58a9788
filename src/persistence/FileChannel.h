#pragma once

#include "model/Attribute.h"
#include "persistence/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The line-oriented text every file of a save set is made of, written and
// read one item at a time, front to back. The channel works in memory;
// reading and writing the files is the job of SaveSetFiles, so a channel
// never stays open on a file.
//
// Every item ends with a line end, CR LF:
// - a print-style line is the text as it is, or a number with a sign place
//   (a blank or "-") and a trailing blank: " 3 ", "-5 ";
// - a write-style field is a text in double quotes with every double quote
//   inside doubled, a number in plain digits, or an attribute as a quoted
//   text or, without a value, an empty line.
// The read operations take both styles back; they throw FileError when the
// text ends before the item, a quoted text is never closed, or a number
// field is not a 16-bit number.
//
// Reading works on the bytes of a file and decodes each field on its own,
// straight into the text it becomes: the separators are ASCII, Windows-1252
// has one byte per character and no byte of a multi-byte UTF-8 character is
// ASCII, so the fields fall where they would in the decoded text.
class FileChannel
{
public:
    // An empty channel, to write to.
    FileChannel() = default;
    // A channel that reads the text from its start.
    explicit FileChannel(const QString &text);
    // A channel that reads a file's bytes from the start of its text, in the
    // encoding TextEncoding detects in them.
    static FileChannel ofFile(QByteArray bytes);

    void PrintText(QStringView text);
    void PrintNumber(qint16 number);
    void WriteText(QStringView text);
    void WriteNumber(qint16 number);
    void WriteAttribute(const Attribute &attribute);

    QString ReadText();
    // An empty field reads as 0.
    qint16 ReadNumber();
    // An empty unquoted field has no value; a quoted field always has one.
    Attribute ReadAttribute();

    // Everything written.
    const QString &text() const { return m_text; }
    // Makes room for the text about to be written.
    void reserve(qsizetype size) { m_text.reserve(size); }

private:
    // A field's bytes before decoding, each "" of a quoted text taken as one
    // double quote already.
    struct Field
    {
        QByteArrayView bytes;
        bool quoted = false;
    };

    FileChannel(QByteArray bytes, TextEncoding::Encoding encoding);

    Field readField();
    Field readQuoted();
    Field readUnquoted();
    void skipLineEndOrComma();
    bool atFieldEnd(qsizetype pos) const;
    QString textOf(const Field &field) const;
    qint16 numberOf(const Field &field) const;

    // What is written.
    QString m_text;

    // What is read: the bytes, their encoding and the reading position.
    QByteArray m_bytes;
    TextEncoding::Encoding m_encoding = TextEncoding::Encoding::Utf8;
    qsizetype m_pos = 0;
};

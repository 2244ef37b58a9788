#pragma once

#include "model/Attribute.h"

#include <QString>
#include <QStringView>

// The line-oriented text every file of a save set is made of, written and
// read one item at a time, front to back. The channel works on text held in
// memory; turning it into bytes and files is the job of TextEncoding and
// SaveSetFiles, so a channel never stays open on a file.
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
class FileChannel
{
public:
    // An empty channel, to write to.
    FileChannel() = default;
    // A channel that reads the text from its start.
    explicit FileChannel(QString text) : m_text(std::move(text)) {}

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

    // Everything written, or the text being read.
    const QString &text() const { return m_text; }
    // Makes room for the text about to be written.
    void reserve(qsizetype size) { m_text.reserve(size); }

private:
    struct Field
    {
        QString text;
        bool quoted = false;
    };

    Field readField();
    QString readQuoted();
    QString readUnquoted();
    void skipLineEndOrComma();
    bool atFieldEnd(qsizetype pos) const;

    QString m_text;
    qsizetype m_pos = 0;
};

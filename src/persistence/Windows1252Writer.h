#pragma once

#include "model/Attribute.h"

#include <QByteArray>
#include <QStringView>

// The write side of FileChannel, for a file whose every character has a
// Windows-1252 byte: the same lines and fields, written straight into the
// file's bytes as they come, with no text of the whole file in between.
// At the first character without a byte the writer stops writing
// (fits() turns false), and the file is to be written as UTF-8 instead.
class Windows1252Writer
{
public:
    void PrintText(QStringView text);
    void PrintNumber(qint16 number);
    void WriteText(QStringView text);
    void WriteNumber(qint16 number);
    void WriteAttribute(const Attribute &attribute);

    // Whether every character written had a byte.
    bool fits() const { return m_fits; }
    // Whether every byte is ASCII, which UTF-8 and Windows-1252 read alike.
    bool isAscii() const { return m_ascii; }
    // Everything written; only whole while fits().
    const QByteArray &bytes() const { return m_bytes; }
    // Makes room for about size more characters.
    void reserve(qsizetype size) { m_bytes.reserve(size); }

private:
    // Appends the bytes of text, each double quote doubled when doubleQuotes.
    void append(QStringView text, bool doubleQuotes);
    void appendAscii(const char *ascii, qsizetype size);
    void appendNumber(qint16 number, bool printStyle);

    QByteArray m_bytes;
    bool m_fits = true;
    bool m_ascii = true;
};

#pragma once

#include <QString>

#include <optional>

// One of the four attributes (Psyche, Strength, Endurance, Warfare): the text
// the user typed or the save set held (points, a rank word, anything else),
// or no value at all, which only an empty unquoted field in a save set gives.
class Attribute
{
public:
    Attribute() = default;
    explicit Attribute(QString text) : m_text(std::move(text)) {}

    static Attribute none() { return {}; }

    bool hasValue() const { return m_text.has_value(); }
    // No value shows as the empty text.
    QString text() const { return m_text.value_or(QString()); }
    void setText(QString text) { m_text = std::move(text); }

    friend bool operator==(const Attribute &, const Attribute &) = default;

private:
    std::optional<QString> m_text;
};

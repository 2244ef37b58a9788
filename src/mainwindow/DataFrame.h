#pragma once

#include <QLabel>
#include <QLineEdit>

#include <array>

struct CharacterRecord;

namespace Ui {
class Form1;
}

// The data frame of the main window: the selected character's values,
// read-only, beside the entry boxes.
class DataFrame
{
public:
    explicit DataFrame(const Ui::Form1 &ui);

    void show(const CharacterRecord &character);
    void clear();

private:
    std::array<QLabel *, 6> m_values;
    std::array<QLineEdit *, 7> m_powers;
};

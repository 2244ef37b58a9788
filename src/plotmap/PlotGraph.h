#pragma once

#include <QHash>
#include <QString>

#include <vector>

class Roster;

// Who is in which plot, among the characters shown: a node per character
// and per plot, an edge from a character to each plot it is in. Subplots
// of different characters are one plot when PlotName::key of their names
// match; a subplot with a blank name is in no plot.
struct PlotGraph
{
    struct Character
    {
        int slot;
        // Tells the character apart across rebuilds: its name, numbered
        // when several characters share it.
        QString key;
        QString name;
        QString picture;
    };

    struct Member
    {
        // Index in characters.
        int character;
        // The character's subplot description; descriptions of subplots
        // of one character that name the same plot, one after the other.
        QString description;
    };

    struct Plot
    {
        QString key;
        // The name as the first character in it wrote it, without the
        // blanks around and between its words.
        QString name;
        std::vector<Member> members;

        // A plot only one character is in.
        bool isLone() const { return members.size() == 1; }
    };

    std::vector<Character> characters;
    // In the order the characters shown first name them.
    std::vector<Plot> plots;

    // The graph of the characters in shownSlots, in that order.
    static PlotGraph of(const Roster &roster, const std::vector<int> &shownSlots);

    // The same graph without the plots only one character is in.
    PlotGraph withoutLonePlots() const;

    int edgeCount() const;
};

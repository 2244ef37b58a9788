// The main window's list as other windows see it.

#include "document/ShownRoster.h"

ShownRoster::ShownRoster(Answers answers, QObject *parent) : QObject(parent), m_answers(std::move(answers))
{
}

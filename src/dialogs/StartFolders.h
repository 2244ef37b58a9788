#pragma once

#include <QString>

// The folder a file dialog starts in: the one last used for the same kind of
// file, remembered from one run to the next.
namespace StartFolders {

enum class Kind { SaveSets, Pictures, Music };

// Empty until a file of that kind was chosen.
QString folder(Kind kind);
// Remembers the folder of a chosen file.
void remember(Kind kind, const QString &chosenFile);

} // namespace StartFolders

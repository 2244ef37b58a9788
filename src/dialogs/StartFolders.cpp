// The folders file dialogs start in, remembered from one run to the next.

#include "dialogs/StartFolders.h"

#include <QFileInfo>
#include <QSettings>

namespace StartFolders {
namespace {

QString keyOf(Kind kind)
{
    switch (kind) {
    case Kind::SaveSets: return QStringLiteral("folders/saveSets");
    case Kind::Pictures: return QStringLiteral("folders/pictures");
    case Kind::Music: return QStringLiteral("folders/music");
    }
    return QString();
}

} // namespace

QString folder(Kind kind)
{
    return QSettings().value(keyOf(kind)).toString();
}

void remember(Kind kind, const QString &chosenFile)
{
    if (!chosenFile.isEmpty())
        QSettings().setValue(keyOf(kind), QFileInfo(chosenFile).absolutePath());
}

} // namespace StartFolders

#include "ui/ProgramIcon.h"

QIcon programIcon()
{
    // The resources live in a static library, so they must be registered
    // before use; registering them again is harmless.
    Q_INIT_RESOURCE(kestrin);
    return QIcon(QStringLiteral(":/icons/kestrin.svg"));
}

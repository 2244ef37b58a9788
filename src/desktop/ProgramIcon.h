#pragma once

#include <QIcon>

// The program's icon, from pictures of it at the sizes window systems use.
QIcon programIcon();

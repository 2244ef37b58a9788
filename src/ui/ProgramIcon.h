#pragma once

#include <QIcon>

// The program's icon, drawn from the scalable picture in the resources.
QIcon programIcon();

#pragma once

#include <QIcon>

// The program's icon: a band diagram with the Fermi level between the bands, drawn at start-up.
QIcon MakeApplicationIcon();

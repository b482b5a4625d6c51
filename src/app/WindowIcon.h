#pragma once

#include <QIcon>

// The viewer's own icon: an open book, 32 x 32 pixels in 16 colours.
QIcon ViewerIcon();

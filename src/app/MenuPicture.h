#pragma once

#include <QPixmap>

namespace tolve {

// The menu's 32 x 32 picture: a scroll with lines of text and a small
// picture on it, drawn in the sixteen colours of the old palette.
QPixmap menuPicture();

} // namespace tolve

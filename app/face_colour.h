#pragma once

#include "toolkit/toolkit.h"

// The colour of the main window's face: the window's own, and that of the
// labels, the buttons and the separators on it, so that only their text and
// lines stand out.
inline constexpr tk::Colour kFaceColour = tk::Colour::Of(tk::SystemColour::ButtonFace);

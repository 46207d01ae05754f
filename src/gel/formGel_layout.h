// The gel window's work column, laid out once as the window opens.
#pragma once

class formGel;

namespace gellayout {

// Writes the gel margins, then splits the work column into the picture area, the
// tool strip and the message strip, and lifts the four tool panels onto the window
// over the tool strip, so none of them lies over the picture. Anchors keep the
// split when the window is resized later.
void LayOutWorkArea(formGel* w);

} // namespace gellayout

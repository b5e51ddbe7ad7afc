#pragma once

// Hooks the photo windows into the open show: the image watch folder as the
// main window's "floatWatchFolder" entry (handing its files to camera
// control), the downloaded image preview's view in front, and the photo
// editor's reference images and remembered tool settings, which last as long
// as the show's main window.
namespace PhotoWindowLinks {

void Install();

} // namespace PhotoWindowLinks

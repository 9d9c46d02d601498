#pragma once
// The program's pictures (":/pictures/…") are the resource of a static library, which the
// linker would leave out unless something registers it with the program.

namespace resources {

// Registers the pictures; the first call does it, later calls do nothing. Call it before the
// first picture is drawn.
void RegisterPictures();

}  // namespace resources

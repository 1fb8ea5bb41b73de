#pragma once
// A page of the UI gallery with the stretchable joystick's look: the rubber band at rest and
// stretched to two lengths, its round ends on the touch-down point and the finger.
namespace Vorlaine::Content {

// Adds ui_joystick.png to the UI gallery (once, however often it is called).
void AddJoystickGalleryPage();

}  // namespace Vorlaine::Content

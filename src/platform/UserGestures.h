#pragma once

// The user's gestures as the application receives them: a key pressed, a
// button pressed or released, a drop. Whatever the program does until the
// next one (the key's edit, the command a click or a shortcut runs, the
// paints in between) belongs to the gesture.
namespace platform {

// The number of the gesture being answered now; counting starts with the
// first question, and stays 0 while there is no application.
long userGesture();

}

#pragma once

// The game recommended to a friend, as the share prompts of the menu and of room 33 send
// it: the recommendation text and both store links.

namespace share {

// A share prompt's answer: button 1 writes a mail, 2 a text message; any other (Later)
// sends nothing.
void answerShare(int button);

}  // namespace share

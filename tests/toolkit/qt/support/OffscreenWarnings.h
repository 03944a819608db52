#pragma once

namespace tarvoline::test {

// The offscreen platform warns "This plugin does not support raise()" whenever a box or pop-up
// opens. That one message is dropped; every other message goes on to Qt's handler.
void DropOffscreenRaiseWarning();

}  // namespace tarvoline::test

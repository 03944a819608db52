#pragma once

class QWidget;

namespace tarvoline {

// True when a press or an access key meant to bring the focus to target and a Validate handler
// kept it elsewhere. The control was not reached, so it is not pressed, toggled or opened.
bool FocusRefused(const QWidget& target);

}  // namespace tarvoline

#pragma once

class QWidget;

namespace tarvoline {

// Ends the event loop once the window has been painted for the first time, so that a start can be
// timed from outside as one whole process. Only the start-up benchmarks use it.
void QuitOnFirstPaint(QWidget& window);

}  // namespace tarvoline

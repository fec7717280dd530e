#pragma once
// The image tools' windows are made once and live as long as the program; each run hangs them
// on whichever window called.
class QDialog;
class QWidget;

// Runs `window` modally on `parent` for this run only and takes it off again; answers the run's
// code (0 when it ended any way but its own). A window whose run is on is brought to the front
// and answers 0.
int Run_Modal_On_Caller(QDialog& window, QWidget* parent);

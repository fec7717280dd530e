#pragma once
class QMainWindow;

// Names the record list and the data-source section's controls by their captions.
void nameDataSourceSection(QMainWindow& window);

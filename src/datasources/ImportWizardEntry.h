#pragma once
// The one way into the import wizard for the windows that offer it: the main window's import
// command and the series wizard's two Import buttons. Each caller sets the wizard's two flags in
// its own way (a named series, a named series then the wizard's list rebuilt, or values handed to
// the wizard's value screen).
enum class ImportWizardCaller {
    MainWindow,         // file mode; the caller refreshes its series boxes afterwards
    SeriesWizardSeries, // file mode, then the series wizard's list is rebuilt
    SeriesWizardValues, // value mode: the values go to the series wizard's value list
};

// Runs the import wizard for `caller`; true when the import made a series (or, for
// SeriesWizardValues, handed its values to the series wizard), false for Cancel and for a
// workbook import that wrote nothing.
bool Open_Import_Wizard_For(ImportWizardCaller caller);

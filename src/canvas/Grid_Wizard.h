#pragma once
// The grid options window and the main window's grid commands. The window's controls act
// on the grid at once while it is open; OK and Cancel only end the run (Cancel keeps what
// was changed). It runs through the modal runner.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QSlider;
class SKTGrid;
namespace tw {
class ColorWell;
}

class Grid_Wizard : public QDialog {
    Q_OBJECT

  public:
    // The one instance, made on first use.
    static Grid_Wizard& defaultInstance();
    explicit Grid_Wizard(QWidget* parent = nullptr);

    // Runs the window modally for `grid`; answers 1 for OK, 0 for Cancel.
    int Open_Wnd(SKTGrid& grid);
    void OK_Btn_Clicked() { done(1); }
    void Cancel_Btn_Clicked() { done(0); }

    tw::ColorWell* Grid_clr = nullptr;
    QSlider* Grid_Space_slidr = nullptr;
    QCheckBox* Show_hide_grid_chk = nullptr;
    QGroupBox* Grid_Opt_box = nullptr;

    // The grid the controls act on while the window is open.
    SKTGrid* editedGrid() const { return grid_; }

  private:
    SKTGrid* grid_ = nullptr;
};

// The grid-options command: loads the controls from the grid and opens the window.
void toggleGridShowing(SKTGrid& grid);
// The snap switch.
void toggleGridConstraining(SKTGrid& grid);
// Each applies one control of the options window to the grid at once.
void Grid_Clr_Changed(Grid_Wizard& wizard, SKTGrid& grid);
void Grid_Slider_Changed(Grid_Wizard& wizard, SKTGrid& grid);
void Grid_Show_Hide_Changed(Grid_Wizard& wizard, SKTGrid& grid);

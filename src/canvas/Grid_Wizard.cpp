/*
 * Shows one shared modal window whose controls change a grid as they are moved. toggleGridShowing
 * first copies the grid's state into the controls, then Open_Wnd attaches the grid for the length
 * of the modal run. While it is attached, control signals reach the three change functions, which
 * write to the grid and bring the checkbox and the options box into line. Code that sets a control
 * has to keep its signal from coming back as a user's change.
 */
#include "canvas/Grid_Wizard.h"

#include "canvas/SKTGrid.h"
#include "platform/ColorWell.h"
#include "platform/Controls.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

Grid_Wizard& Grid_Wizard::defaultInstance() {
    // Never deleted, so no widget destructor runs during static destruction, when the application
    // object may be gone.
    static Grid_Wizard* instance = new Grid_Wizard;
    return *instance;
}

Grid_Wizard::Grid_Wizard(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Grid_Wizard"));
    setWindowTitle(tr("Grid Options"));

    Show_hide_grid_chk = new QCheckBox(tr("Show Grid"), this);
    Show_hide_grid_chk->setObjectName(QStringLiteral("Show_hide_grid_chk"));
    Grid_Opt_box = new QGroupBox(tr("Grid"), this);
    Grid_Opt_box->setObjectName(QStringLiteral("Grid_Opt_box"));
    Grid_clr = new tw::ColorWell(Grid_Opt_box);
    Grid_clr->setObjectName(QStringLiteral("Grid_clr"));
    Grid_Space_slidr = new QSlider(Qt::Horizontal, Grid_Opt_box);
    Grid_Space_slidr->setObjectName(QStringLiteral("Grid_Space_slidr"));
    // QSlider clamps to this range: a spacing of 100 shows as 72, and loading it leaves the grid's
    // own value alone.
    Grid_Space_slidr->setRange(1, 72);
    Grid_Space_slidr->setMinimumWidth(180);

    auto* form = new QFormLayout(Grid_Opt_box);
    form->addRow(tr("Colour:"), Grid_clr);
    form->addRow(tr("Spacing:"), Grid_Space_slidr);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OK_Btn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel_Btn"));
    connect(buttons, &QDialogButtonBox::accepted, this, &Grid_Wizard::OK_Btn_Clicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &Grid_Wizard::Cancel_Btn_Clicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Show_hide_grid_chk);
    layout->addWidget(Grid_Opt_box);
    layout->addWidget(buttons);

    // These three handlers do nothing while `grid_` is null, that is, outside a modal run.
    connect(Grid_clr, &tw::ColorWell::colorChanged, this, [this] {
        if (grid_)
            Grid_Clr_Changed(*this, *grid_);
    });
    connect(Grid_Space_slidr, &QSlider::valueChanged, this, [this] {
        if (grid_)
            Grid_Slider_Changed(*this, *grid_);
    });
    connect(Show_hide_grid_chk, &QCheckBox::toggled, this, [this] {
        if (grid_)
            Grid_Show_Hide_Changed(*this, *grid_);
    });
}

int Grid_Wizard::Open_Wnd(SKTGrid& grid) {
    // Asked for again while it is open: the open one comes to the front, as it was.
    if (tw::raiseIfRunningModal(*this))
        return 0;
    // Attached only around the run, so the pointer is not kept after the window closes. A 0
    // returned above for an already open window looks the same to a caller as Cancel.
    grid_ = &grid;
    const int code = tw::runModal(*this);
    hide();
    grid_ = nullptr;
    return code;
}

void toggleGridShowing(SKTGrid& grid) {
    Grid_Wizard& wizard = Grid_Wizard::defaultInstance();
    // Loading the controls must not act on the grid: the grid is not attached yet.
    wizard.Grid_clr->setColor(grid.color().toQColor());
    {
        const QSignalBlocker blockSlider(wizard.Grid_Space_slidr);
        // The fraction is cut off: a spacing of 9.75 shows as 9, and the grid keeps 9.75 until the
        // slider is moved.
        wizard.Grid_Space_slidr->setValue(int(float(grid.spacing())));
    }
    {
        const QSignalBlocker blockCheck(wizard.Show_hide_grid_chk);
        wizard.Show_hide_grid_chk->setChecked(grid.isAlwaysShown());
    }
    // The checkbox was set with its signal blocked, so the box has to be enabled or disabled here.
    SetObjEnabled(wizard.Grid_Opt_box, grid.isAlwaysShown());
    wizard.Open_Wnd(grid);
}

void toggleGridConstraining(SKTGrid& grid) { grid.setConstraining(!grid.isConstraining()); }

namespace {

// Turns the grid on; when it already shows, still makes the canvas redraw with what
// changed, since turning on an already shown grid announces nothing.
void showGridWithChange(Grid_Wizard& wizard, SKTGrid& grid) {
    // Must be read before the next line, which makes the answer true in every case.
    const bool wasShown = grid.isAlwaysShown();
    grid.setAlwaysShown(true);
    if (wasShown)
        grid.announceAnyChange();
    // Unblocked, ticking the box would run Grid_Show_Hide_Changed from inside this change.
    const QSignalBlocker blockCheck(wizard.Show_hide_grid_chk);
    wizard.Show_hide_grid_chk->setChecked(true);
    SetObjEnabled(wizard.Grid_Opt_box, true);
}

} // namespace

// Choosing a colour also turns a hidden grid on.
void Grid_Clr_Changed(Grid_Wizard& wizard, SKTGrid& grid) {
    grid.setColor(tw::Color::fromQColor(wizard.Grid_clr->color()));
    grid.setAlwaysShown(true);
    const QSignalBlocker blockCheck(wizard.Show_hide_grid_chk);
    wizard.Show_hide_grid_chk->setChecked(true);
    SetObjEnabled(wizard.Grid_Opt_box, true);
}

void Grid_Slider_Changed(Grid_Wizard& wizard, SKTGrid& grid) {
    // Stored directly: no hiding timer, the grid is about to show anyway.
    grid.storeSpacingQuietly(wizard.Grid_Space_slidr->value());
    // Comes after the store, so that the redraw it causes uses the new spacing.
    showGridWithChange(wizard, grid);
}

// The one handler that can turn the grid off.
void Grid_Show_Hide_Changed(Grid_Wizard& wizard, SKTGrid& grid) {
    const bool on = wizard.Show_hide_grid_chk->isChecked();
    grid.setAlwaysShown(on);
    SetObjEnabled(wizard.Grid_Opt_box, on);
}

/*
 * Gives the drawing-tool tests a working canvas and a window whose answers each test controls.
 * ToolFixture saves three globals, points them at its own window and the resource folder, then
 * joins view, document, selection and grid through bindings. A test sets public fields on
 * ToolWindow beforehand, runs a tool, and afterwards reads the counters and lists that the
 * overrides filled in. Barcode calls are passed on to Barcode_Gen_Var, so those pictures are
 * generated and not canned. The destructor unbinds first and then puts the globals back, so that
 * the next test starts from the earlier state.
 */
#pragma once
// A canvas with the main window's drawing tools, as the window sets them up: the recording
// window also counts snapshots, hands out the resource folder's sample pictures, answers the
// picture choosers as the test says, hands over panel values the test fills, and reaches the
// real render engine.
#include "RecordingCanvasWindow.h"
#include "barcodegen/Barcode_Gen.h"
#include "canvas/DrawingTools.h"
#include "canvas/GraphicsSelectionController.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SKTGrid.h"
#include "canvas/SKTZoomingScrollView.h"
#include "model/ControlNewPoint.h"
#include "model/SKTDocument.h"
#include "model/SKTGraphicKinds.h"
#include "platform/Places.h"

#include <QDir>
#include <map>
#include <memory>

class ToolWindow : public RecordingCanvasWindow {
  public:
    // Built with a null canvas because the view needs the window first; the fixture calls
    // setCanvas once the view exists.
    DrawingTools tools{*this, nullptr};
    BarcodePanelValues barcodePanel;
    AdvancedQrPanelValues qrPanel;
    // The file chooser's answer: a path chosen, or none (cancelled).
    std::optional<QString> chosenFile;
    // The picture library's answer and choice.
    int libraryAnswer = 0;
    QString libraryFile;
    std::vector<QString> libraryModes;

    DrawingTools* drawingTools() override { return &tools; }
    tw::Picture barcode_sample_img() const override { return sample("barcode_sample.png"); }
    tw::Picture sign_sample_img() const override { return sample("sign_sample.png"); }
    tw::Picture fp_sample_img() const override { return sample("fingerprints.png"); }
    tw::Picture no_image() const override { return sample("no.png"); }
    void Set_Barcode_Prop_To_Control(SKTGraphic& barcode, bool only_assign) override {
        Barcode_Gen_Var->Set_Barcode_Prop_To_Control(barcode, only_assign);
    }
    tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) override {
        return Barcode_Gen_Var->Get_Image_From_Val(value, header, footer);
    }
    BarcodePanelValues Barcode_Panel_Values() const override { return barcodePanel; }
    AdvancedQrPanelValues Advanced_Qr_Panel_Values() const override { return qrPanel; }
    // A cancelled chooser also writes the global: Library_Selected_Image becomes empty and the
    // result is false. A test that needs the earlier path must keep its own copy.
    bool Browse_User_Image_Manually() override {
        Library_Selected_Image = chosenFile.value_or(QStringLiteral(""));
        return chosenFile.has_value();
    }
    // The mode is noted before the answer is given, so libraryModes also lists the requests whose
    // answer stands for no choice.
    int Open_Image_Library_Window(const QString& mode) override {
        libraryModes.push_back(mode);
        return libraryAnswer;
    }
    QString lib_window_sel_file() const override { return libraryFile; }

    int pasteButtonRefreshes = 0;
    std::vector<QString> buttonStates; // "lock" or "unlock", in order
    std::map<LayoutPanelField, double> layoutPanel;
    int labelTabsFilled = 0;
    int viewControllersPlaced = 0;
    void Set_Paste_Button_Status() override { ++pasteButtonRefreshes; }
    void Disable_Standard_Button_For_Lock() override { buttonStates.push_back(QStringLiteral("lock")); }
    void Enable_Standard_Button_For_Unlock() override { buttonStates.push_back(QStringLiteral("unlock")); }
    // A field missing from the map gives nullopt, which differs from a field the test set to 0.
    std::optional<double> Layout_Panel_Value(LayoutPanelField field) const override {
        const auto found = layoutPanel.find(field);
        return found == layoutPanel.end() ? std::nullopt : std::optional<double>(found->second);
    }
    void Fill_Card_Prop_Tab() override { ++labelTabsFilled; }
    void changeViewController(int) override { ++viewControllersPlaced; }

    // Resource_Path is read at each call and not stored, so a sample asked for before the fixture
    // has set the global would be looked up in the previous folder.
    static tw::Picture sample(const char* name) {
        return tw::Picture::fromFile(QDir(Resource_Path).filePath(QString::fromLatin1(name)));
    }
};

struct ToolFixture {
    // The old globals are captured by member initialisers, which run before the constructor body
    // overwrites them. Moving these reads into the body after the assignments would make the
    // destructor restore the fixture's own values.
    QString previousResources = Resource_Path;
    QString previousLibrary = Library_Selected_Image;
    ToolWindow window;
    MainWindowServices* previousWindow = Main_App_wnd;
    SKTDocument document;
    GraphicsSelectionController selection;
    SKTGrid grid;
    std::unique_ptr<SKTZoomingScrollView> scrollView;
    SKTGraphicView* view = nullptr;

    explicit ToolFixture(tw::Size label = {284, 284}) {
        Main_App_wnd = &window;
        Resource_Path = tw::resourceFolder();
        Library_Selected_Image.clear();
        Reset_Control_Placement();
        scrollView = std::make_unique<SKTZoomingScrollView>();
        view = new SKTGraphicView(window);
        // The window and its tools learn of the view before anything is bound, so a binding that
        // calls back into the window finds a canvas there.
        window.view = view;
        window.tools.setCanvas(view);
        window.tools.observeToolChanges();
        view->setFrameSize(label);
        scrollView->setDocumentView(view);
        scrollView->resize(500, 400);
        selection.setDocument(&document);
        view->bind(SKTGraphicViewGraphicsBindingName, &document, SKTDocumentGraphicsKey);
        view->bind(SKTGraphicViewSelectionIndexesBindingName, &selection, SKTSelectionIndexesKey);
        view->bind(SKTGraphicViewGridBindingName, &grid, QString());
    }
    ~ToolFixture() {
        // Unbinding comes first, while document, selection and grid are still alive; as members
        // they are destroyed after this body has run.
        view->unbind(SKTGraphicViewGraphicsBindingName);
        view->unbind(SKTGraphicViewSelectionIndexesBindingName);
        view->setGrid(nullptr);
        window.view = nullptr;
        Main_App_wnd = previousWindow;
        Resource_Path = previousResources;
        Library_Selected_Image = previousLibrary;
        Reset_Control_Placement();
    }
    SKTGraphicView::GraphicList graphics() const { return view->graphics(); }
    // A shape behind the others.
    std::shared_ptr<SKTGraphic> addShape(const tw::Rect& bounds, const char* code = "R") {
        // The shape enters through the document and not the view, so graphics() sees it by way of
        // the graphics binding made in the constructor.
        auto shape = New_Graphic_Of_Kind(GraphicKind::Shape);
        shape->setBounds(bounds);
        shape->Set_Shape_Type(QString::fromLatin1(code));
        std::shared_ptr<SKTGraphic> added(std::move(shape));
        document.addInGraphics(added);
        return added;
    }
    std::shared_ptr<SKTGraphic> front() const {
        const auto all = graphics();
        return all.empty() ? nullptr : all.front();
    }
};

// Picture loading by data and size, placing objects by their identifier, and moving the
// label's objects with a change of the label's size.
#include "mainwindow/SKTWindowController.h"

#include "canvas/DrawingTools.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTImage.h"
#include "labelpage/ControlPlacement.h"
#include "platform/PicturePreview.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <exception>

// An exception is logged and ends here; the caller gets a default picture instead and has to test
// for it.
tw::Picture SKTWindowController::Get_Image_For_Data(const QByteArray& data, bool asIcon) {
    try {
        return tw::pictureWithPreviewOfData(data, Crop_Image_Size, asIcon);
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("Get_Image_For_Data: ") + QString::fromUtf8(error.what()));
        return {};
    }
}

// A missing file and an empty one both give 0, so the result does not tell them apart.
qint64 SKTWindowController::Get_File_Size_At_Path(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? info.size() : 0;
}

// Adds an object under an identifier that the canvas does not hold yet; without a canvas, or when
// the identifier is taken, it returns 0 and creates nothing. The identifier also decides the kind:
// "F_Photo2" contains "F_Photo" and becomes a picture, "F_Name" becomes a text. An empty value is
// replaced by a placeholder text.
int SKTWindowController::new_control_add(const QString& value, const QString& identifier, QLineEdit* textField) {
    if (!graphicView_ || graphicView_->Selcect_Ctrl_With_ID(identifier))
        return 0;
    Library_Selected_Image.clear();
    const QString shown = value.isEmpty() ? QStringLiteral("Text here") : value;
    const bool picture = identifier == QLatin1String("Fup_Photo") || identifier.contains(QLatin1String("F_Photo"));
    // Read before the object is created, as the canvas is no longer empty afterwards.
    const bool frontWasEmpty = graphicView_->graphics().empty();
    if (picture) {
        // The picture branch passes no kind and sets the image tool beforehand instead; the text
        // branch names its kind and leaves the tool alone.
        Selected_Control_Tool = SKTImageTool;
        graphicView_->createGraphicOfClass(std::nullopt, nullptr, true, tw::Rect(), QStringLiteral("F"), shown,
                                           identifier);
    } else {
        graphicView_->createGraphicOfClass(GraphicKind::Text, nullptr, true, tw::Rect(), QStringLiteral("F"), shown,
                                           identifier);
    }
    // A text is written back to the field each time, a picture's value only when it was the first
    // object on the canvas.
    if (textField && (!picture || frontWasEmpty))
        textField->setText(shown);
    return 1;
}

// Changes the first object with this identifier. Hiding leaves its value as it was; showing sets
// value and visibility for texts and images, and other kinds stay untouched. The properties, the
// canvas and the undo history are brought up to date even when no object matched, but not on an
// empty canvas.
void SKTWindowController::Change_Value(const QString& value, const QString& identifier, bool show, bool select) {
    if (!graphicView_ || graphicView_->graphics().empty())
        return;
    try {
        SKTGraphic* found = nullptr;
        for (const auto& graphic : graphicView_->graphics())
            if (graphic && graphic->control_ID == identifier) {
                found = graphic.get();
                break;
            }
        if (found) {
            if (!show) {
                found->Set_Ctrl_Is_Visible(false);
            } else if (found->kind() == GraphicKind::Text) {
                found->Set_text_value(value);
                if (label.Text_value_Edit)
                    label.Text_value_Edit->setPlainText(value);
                found->Set_Ctrl_Is_Visible(true);
            } else if (found->kind() == GraphicKind::Image) {
                // The cast relies on the kind tested just above.
                static_cast<SKTImage*>(found)->setFilePath(value);
                found->Set_text_value(value);
                found->Set_Ctrl_Is_Visible(true);
            }
        }
        Show_RHS_Properties(select ? found : nullptr);
        Refresh_Canvas();
        // Recorded after the change, so the history entry holds the new state.
        Insert_In_Undo_Redo();
    } catch (const std::exception& error) {
        Show_NSLog_Message(QStringLiteral("Change_Value: ") + QString::fromUtf8(error.what()));
    }
}

void SKTWindowController::Card_Control_Size_Change_or_not() {
    if (!graphicView_)
        return;
    const tw::Size stored = Front_card_Prop.Card_Size();
    const tw::Size canvas = graphicView_->bounds().size;
    // A missing combo box is left out of the comparison rather than counted as a difference.
    const bool otherStock = (label.Label_ComboBox && Front_card_Prop.Card_Preset() != label.Label_ComboBox->currentText()) ||
                            (label.Product_num_ComboBox &&
                             Front_card_Prop.Card_Category() != label.Product_num_ComboBox->currentText());
    // Sizes are compared through their areas: a stored 100 by 50 gives 5000 and a canvas of 100 by
    // 60 gives 6000, which counts as resized.
    const bool resized = otherStock || Front_card_Prop.Card_Cat_index() != 0 ||
                         stored.width * stored.height != canvas.width * canvas.height;
    if (!resized)
        return;
    // The history is dropped before the objects move, so that undo cannot bring back positions
    // that belong to the old label size.
    if (undo_)
        undo_->Undo_Redo_Clear();
    Set_Control_Location_Size_IF_Card_Size_Change(stored.width, stored.height, canvas.width, canvas.height, false);
}

// Hands the canvas objects to the free function of the same name. The leading :: is needed, since
// the member would otherwise hide that function.
void SKTWindowController::Set_Control_Location_Size_IF_Card_Size_Change(double oldWidth, double oldHeight,
                                                                        double newWidth, double newHeight, bool) {
    if (!graphicView_)
        return;
    ::Set_Control_Location_Size_IF_Card_Size_Change(graphicView_->graphics(), tw::Size{oldWidth, oldHeight},
                                                    tw::Size{newWidth, newHeight});
}

// Works on the objects it is given, not on those of the canvas, so it also serves a list that is
// not being shown. Without a canvas the size passed on is zero.
void SKTWindowController::Chane_control_size_location_for_both_side(
    const std::vector<std::shared_ptr<SKTGraphic>>& graphics, double widthPercent, double heightPercent) {
    const tw::Size canvas = graphicView_ ? graphicView_->bounds().size : tw::Size{};
    ::Chane_control_size_location_for_both_side(graphics, widthPercent, heightPercent, Front_card_Prop.Card_Size(),
                                                canvas);
}

#include "platform/FontPanel.h"

#include "platform/DesignHold.h"
#include "platform/FontNames.h"
#include "platform/ModalRunner.h"
#include "platform/TypedNumberBox.h"

#include <QDoubleSpinBox>
#include <QFontInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace tw {

namespace {

constexpr int kFaceNameRole = Qt::UserRole;

QListWidget* makeList(QWidget* parent, const char* name, const QString& caption) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(caption);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

FontPanel* FontPanel::shared() {
    // Lives to the end of the program, like the platform's own panel; reachable, so no leak.
    static QPointer<FontPanel> panel;
    if (!panel)
        panel = new FontPanel;
    return panel;
}

FontPanel::FontPanel(QWidget* parent) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("FontPanel"));
    // A tool window has no Close button on every desktop: Escape closes it, and the title says so
    // for those who cannot see a button to look for.
    setWindowTitle(QStringLiteral("Fonts (Escape closes)"));
    setAccessibleName(windowTitle());

    families_ = makeList(this, "FontPanelFamilies", QStringLiteral("Family"));
    faces_ = makeList(this, "FontPanelTypefaces", QStringLiteral("Typeface"));
    // Read as every field reads a typed number: "12.5" is 12.5 points on any desktop.
    size_ = new DecimalNumberBox(this, QStringLiteral("pt"));
    size_->setObjectName(QStringLiteral("FontPanelSize"));
    size_->setAccessibleName(QStringLiteral("Size"));
    size_->setRange(1, 1000);
    // A typed size is used as typed, not rounded to the hundredths the font field shows.
    size_->setDecimals(6);
    // One change per size the user settles on, not one per keystroke.
    size_->setKeyboardTracking(false);

    auto* columns = new QHBoxLayout;
    for (auto [caption, list] : {std::pair{"Family", families_}, std::pair{"Typeface", faces_}}) {
        auto* column = new QVBoxLayout;
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(list);
        column->addWidget(label);
        column->addWidget(list);
        columns->addLayout(column, 1);
    }
    auto* sizeRow = new QFormLayout;
    sizeRow->addRow(QStringLiteral("Size:"), size_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(sizeRow);
    resize(460, 320);

    fillFamilies();
    connect(families_, &QListWidget::currentRowChanged, this, [this] { userChoseFamily(); });
    connect(faces_, &QListWidget::currentRowChanged, this, [this] { userChoseFace(); });
    connect(size_, &QDoubleSpinBox::valueChanged, this, [this](double size) { userChoseSize(size); });
    // What the panel changes is the design's (a text's font, the label page's, a barcode's): it is
    // held with the design as the main window's working area is.
    holdWithTheDesign(*this);
}

void FontPanel::fillFamilies() {
    QString last;
    for (const FontFace& face : installedFontFaces())
        if (face.family != last) {
            families_->addItem(face.family);
            last = face.family;
        }
}

void FontPanel::showFamilyFaces(const QString& family, const QString& selectName) {
    faces_->clear();
    int selectRow = 0;
    for (const FontFace& face : installedFontFaces()) {
        if (face.family != family)
            continue;
        auto* item = new QListWidgetItem(face.style, faces_);
        item->setData(kFaceNameRole, face.name);
        if (face.name == selectName)
            selectRow = faces_->count() - 1;
    }
    faces_->setCurrentRow(faces_->count() ? selectRow : -1);
}

void FontPanel::setTarget(QObject* target, std::function<void()> action) {
    target_ = target;
    action_ = std::move(action);
}

void FontPanel::setPanelFont(const Font& font) {
    filling_ = true;
    font_ = font;
    lastChange_ = Change::None;
    // The family of the installed face the name stands for; a family name is its own.
    QString family = QFontInfo(resolveFontName(font.name)).family();
    QString faceName = font.name;
    for (const FontFace& face : installedFontFaces())
        if (face.name == font.name) {
            family = face.family;
            break;
        }
    const auto found = families_->findItems(family, Qt::MatchFixedString);
    families_->setCurrentItem(found.isEmpty() ? nullptr : found.first());
    showFamilyFaces(found.isEmpty() ? QString() : found.first()->text(), faceName);
    size_->setValue(font.pointSize > 0 ? font.pointSize : 12.0);
    filling_ = false;
}

Font FontPanel::convertFont(const Font& font) const {
    switch (lastChange_) {
    case Change::Face:
        return Font{font_.name, font.pointSize};
    case Change::Size:
        return Font{font.name, font_.pointSize};
    case Change::None:
        break;
    }
    return font;
}

void FontPanel::keyPressEvent(QKeyEvent* event) {
    // The lists and the size field leave Escape to their window, as they do in a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FontPanel::orderFront() {
    // Opened from a modal window, the panel would be blocked with every other window: it becomes
    // that window's own tool window while the window runs, and closes with it.
    attachToRunningModal(*this);
    show();
    raise();
}

bool FontPanel::refusedWhileHeld() {
    if (!refuseWhileHeldFor(*this))
        return false;
    // The panel goes on showing the font the design has.
    setPanelFont(font_);
    return true;
}

void FontPanel::userChoseFamily() {
    if (filling_ || refusedWhileHeld())
        return;
    auto* item = families_->currentItem();
    if (!item)
        return;
    // A new family keeps the regular face where it has one, as the font panels users know do.
    filling_ = true;
    showFamilyFaces(item->text(), QString());
    for (int row = 0; row < faces_->count(); ++row)
        if (faces_->item(row)->text().compare(QStringLiteral("Regular"), Qt::CaseInsensitive) == 0 ||
            faces_->item(row)->text().compare(QStringLiteral("Book"), Qt::CaseInsensitive) == 0) {
            faces_->setCurrentRow(row);
            break;
        }
    filling_ = false;
    userChoseFace();
}

void FontPanel::userChoseFace() {
    if (filling_ || refusedWhileHeld())
        return;
    auto* item = faces_->currentItem();
    if (!item)
        return;
    font_.name = item->data(kFaceNameRole).toString();
    lastChange_ = Change::Face;
    announce();
}

void FontPanel::userChoseSize(double size) {
    if (filling_ || refusedWhileHeld())
        return;
    font_.pointSize = size;
    lastChange_ = Change::Size;
    announce();
}

void FontPanel::announce() {
    if (target_ && action_)
        action_();
}

} // namespace tw

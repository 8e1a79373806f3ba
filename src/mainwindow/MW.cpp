/*
 * Builds and lays out the program's single main window. Construction sets the frame and a grey
 * central surface, creates every control at a fixed design rectangle, and chains keyboard focus by
 * the design's tab numbers. Start-up (_MakeDefaultView) creates the window once, hands it the
 * application menu bar while keeping the content height, then runs Event_Open, which sets the
 * layout values and calls DoResize. DoResize places the tool column, lists, scroll bar, labels and
 * drawer from Spacing, SMarging and RecordWidth, then sets the window's width. Qt's close, resize
 * and state events reach the Event_ handlers through guarded, and only for the registered window.
 */
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Colors.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/OneWindow.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "editor/TListBox.h"
#include "links/DrawerWindow.h"
#include "links/TSticker.h"
#include "mainwindow/Controls.h"
#include "notebooks/TCollection.h"
#include "platform/Errors.h"
#include "records/CryptModule.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

namespace {
// The window mw() returns: set by the first MW constructed and cleared by that window's
// destructor. resizeEvent and changeEvent ignore any other MW.
MW* g_mw = nullptr;

// a + (b - c) / 2 in floating point, the fraction dropped.
int centred(int a, int b, int c)
{
    // Centres a length c inside a span of length b starting at a. For example, centred(3, 32, 20)
    // gives 3 + 6.0 = 9. centred(0, 25, 20) gives 2.5, which becomes 2.
    return static_cast<int>(a + (b - c) / 2.0);
}

// Geometry relative to the parent widget. Each setter changes one coordinate or one dimension and
// keeps the other.
int top(const QWidget* w) { return w->y(); }
int left(const QWidget* w) { return w->x(); }
void setTop(QWidget* w, int y) { w->move(w->x(), y); }
void setLeft(QWidget* w, int x) { w->move(x, w->y()); }
void setWidth(QWidget* w, int width) { w->resize(width, w->height()); }
void setHeight(QWidget* w, int height) { w->resize(w->width(), height); }

// The design's text alignment codes: 0 default, 1 left, 2 centre, 3 right.
Qt::Alignment alignment(int code)
{
    // Codes 0 and 1, and any unknown code, give left alignment.
    switch (code) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// A design rectangle. make turns it into QRect(left, top, width, height).
struct Place {
    int left, top, width, height;
};

// Controls in their keyboard focus order, as the design numbers them.
struct TabSlot {
    QWidget* control;
    int tab;
};
// make appends every control it creates here. CreateControls empties the list before and after, so
// entries only live while the controls are being built.
QList<TabSlot>& tabSlots()
{
    static QList<TabSlot> order;
    return order;
}
} // namespace

// Layout must run before CreateControls: it installs the central surface that every control is
// placed on. The Connect calls need the controls to exist.
MW::MW()
{
    // The first window is the one window from its construction on: its controls reach it.
    if (!g_mw)
        g_mw = this;
    setObjectName(QStringLiteral("MW"));
    Layout();
    CreateControls();
    ConnectEditorControls();
    ConnectNotebookList();
    ConnectWindowEvents();
}

MW::~MW()
{
    // Hidden while whole: its controls reach it as they hide. Open Recent no longer follows the
    // rows, which go with the list.
    hide();
    LBNotebook->model()->disconnect(this);
    // Only the registered window clears the pointer; destroying a second MW leaves it alone.
    if (g_mw == this)
        g_mw = nullptr;
}

void MW::Layout()
{
    // The menu bar is given by start-up (_MakeDefaultView). A framework window: close and
    // minimise buttons, no maximise button, resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // No menu bar is set yet, so MenuStrip() is 0 and these sizes cover the whole window.
    // _MakeDefaultView later restores the content height once the bar is attached.
    SetWidth(1057);
    SetHeight(667);
    // Stores 64 as the content minimum; Qt's minimum is 64 plus the strip, which is 0 here.
    SetMinHeight(64);
    setMinimumWidth(64);
    setMaximumSize(32000, 32000);
    auto* surface = new QWidget(this);
    surface->setObjectName(QStringLiteral("Surface"));
    // The surface paints its palette's Window colour, the grey that the window sets below and its
    // children inherit.
    surface->setAutoFillBackground(true);
    setCentralWidget(surface);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));
    setPalette(p);
    setWindowTitle(QStringLiteral("Zephlorium"));
    // Placement: centred on the main screen.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // For example, an available area of 1920 by 1040 at the origin and a 1057 by 667 window
        // give move(431, 186). std::max puts a window larger than the area at the area's top-left
        // corner instead of off screen.
        move(area.x() + std::max(0, (area.width() - width()) / 2), area.y() + std::max(0, (area.height() - height()) / 2));
    }
    // The window stays hidden; start-up decides when it appears.
    setVisible(false);
}

void MW::CreateControls()
{
    tabSlots().clear();
    _CreateControls0();
    _CreateControls1();
    // stable_sort keeps creation order among equal tab numbers. The three controls with tab 1
    // chain as EFNote, BevelButton1, then LB1, the order they are made in.
    std::stable_sort(tabSlots().begin(), tabSlots().end(), [](const TabSlot& a, const TabSlot& b) { return a.tab < b.tab; });
    QWidget* previous = nullptr;
    for (const TabSlot& slot : tabSlots()) {
        // Controls that take no focus are left out, and the chain links the ones on either side of
        // them directly.
        if (slot.control->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, slot.control);
        previous = slot.control;
    }
    // Emptied so that the pointers are not kept beyond construction.
    tabSlots().clear();
}

namespace {

// Creates the control through NamedControl on the surface at the design rectangle and applies its
// visibility. It gives the control an index only when index is 0 or more, and records its tab
// number for CreateControls' focus chain.
template <typename T>
T* make(QWidget* surface, const char* name, Place at, bool visible, int tab, int index = -1)
{
    auto* c = NamedControl<T>(surface, name, QRect(at.left, at.top, at.width, at.height));
    c->setVisible(visible);
    if (index >= 0)
        SetControlIndex(c, index);
    tabSlots().append({c, tab});
    return c;
}

BevelButton* bevel(QWidget* surface, const char* name, Place at, bool visible, int tab, const QPixmap* icon, int index = -1)
{
    auto* b = make<BevelButton>(surface, name, at, visible, tab, index);
    b->SetIcon(icon);
    return b;
}

// Text fields made here are always hidden, index 0, System 10 and left aligned, as the row
// templates are. multiline chooses between a note box and a single line.
TEditField* field(QWidget* surface, const char* name, Place at, int tab, bool multiline = false)
{
    auto* f = make<TEditField>(surface, name, at, false, tab, 0);
    SetDesignFont(f, QStringLiteral("System"), 10);
    f->SetMultiline(multiline);
    f->SetAlignment(alignment(1));
    return f;
}

// colour is 0xRRGGBB; for example, 0xFFFFFF gives white text. The text is always centred
// vertically, whatever align is.
Label* label(QWidget* surface, const char* name, Place at, bool visible, int tab, const QString& text, QRgb colour,
             int align, int size, int index = -1)
{
    auto* l = make<Label>(surface, name, at, visible, tab, index);
    l->setText(text);
    l->SetTextColor(QColor(colour));
    l->setAlignment(alignment(align) | Qt::AlignVCenter);
    SetDesignFont(l, QStringLiteral("System"), size);
    return l;
}

QTreeWidget* listBox(QWidget* surface, const char* name, Place at, bool visible, int tab, int columns,
                     const QString& heading, int rowHeight)
{
    auto* l = make<QTreeWidget>(surface, name, at, visible, tab);
    SetUpListBox(l, columns, heading, rowHeight);
    return l;
}

} // namespace

void MW::_CreateControls0()
{
    QWidget* s = centralWidget();
    EFUrl = field(s, "EFUrl", {349, 321, 80, 22}, 3);
    EFUrlId = field(s, "EFUrlId", {259, 322, 80, 22}, 6);
    BBMDoc = bevel(s, "BBMDoc", {780, 524, 18, 20}, false, 33, Res::Moins14x15(), 0);
    BBPDoc = bevel(s, "BBPDoc", {753, 522, 18, 20}, false, 15, Res::Plus24x15(), 0);
    BBLDoc = bevel(s, "BBLDoc", {713, 519, 25, 25}, false, 14, Res::Voir22x22(), 0);
    EFDoc = field(s, "EFDoc", {297, 258, 80, 22}, 13);
    BBIDoc = bevel(s, "BBIDoc", {664, 619, 26, 22}, false, 2, Res::ArrowRightOrange22x22(), 0);
    EFNote = field(s, "EFNote", {259, 107, 265, 136}, 1, true);

    // Unlike the row templates, the subject title is visible and has no control index; its font is
    // Arial 18.
    SubjectTitle = make<TEditField>(s, "SubjectTitle", {259, 71, 265, 32}, true, 0);
    SetDesignFont(SubjectTitle, QStringLiteral("Arial"), 18, true, true);
    SubjectTitle->SetMultiline(false);
    SubjectTitle->SetAlignment(alignment(2));

    BevelButton1 = bevel(s, "BevelButton1", {934, 487, 25, 25}, false, 1, Res::Copy22x22());
    BevelButton4 = bevel(s, "BevelButton4", {866, 487, 25, 25}, false, 4, nullptr);
    BevelButton5 = bevel(s, "BevelButton5", {900, 487, 25, 25}, false, 5, Res::Sites22x22());
    BevelButton6 = bevel(s, "BevelButton6", {832, 489, 26, 22}, false, 6, Res::ArrowRightOrange22x22());
    StrPath = label(s, "StrPath", {285, 296, 100, 20}, false, 17, QStringLiteral("Path"), 0x000000, 0, 0, 0);
    BBWUrl = bevel(s, "BBWUrl", {713, 587, 25, 25}, false, 20, Res::Sites22x22(), 0);
    BBCPsw = bevel(s, "BBCPsw", {721, 619, 25, 25}, false, 25, Res::Copy22x22(), 0);

    // TEditPsw takes its alignment through setAlignment, not through SetAlignment as the
    // TEditField rows do.
    EFPsw = make<TEditPsw>(s, "EFPsw", {357, 354, 80, 22}, false, 4, 0);
    SetDesignFont(EFPsw, QStringLiteral("System"), 10);
    EFPsw->setAlignment(alignment(1));
    EFPswId = field(s, "EFPswId", {267, 354, 80, 22}, 5);

    PBStore = make<QPushButton>(s, "PBStore", {832, 419, 80, 20}, true, 30);
    PBStore->setText(QStringLiteral("Store"));

    // With tracking on, each value of a drag runs MScrollbar_ValueChanged, inside guarded. The
    // range 0 to 100 with a page of 20 is only the starting setting.
    MScrollbar = make<QScrollBar>(s, "MScrollbar", {674, 0, 16, 487}, true, 31);
    MScrollbar->setOrientation(Qt::Vertical);
    MScrollbar->setRange(0, 100);
    MScrollbar->setValue(0);
    MScrollbar->setSingleStep(1);
    MScrollbar->setPageStep(20);
    MScrollbar->setTracking(true);
    MScrollbar->setFocusPolicy(Qt::StrongFocus);
    connect(MScrollbar, &QScrollBar::valueChanged, this, [this] { guarded([this] { MScrollbar_ValueChanged(); }); });

    LB1 = make<TListBox>(s, "LB1", {47, 71, 200, 128}, true, 1);
    // Sorting stays off until Event_Open configures the columns and switches it on.
    LB1->SortAllowed = false;

    BBPNote = bevel(s, "BBPNote", {713, 555, 18, 20}, false, 34, Res::Plus24x15(), 0);
    BBMNote = bevel(s, "BBMNote", {743, 555, 18, 20}, false, 35, Res::Moins14x15(), 0);
    BBPUrl = bevel(s, "BBPUrl", {758, 587, 18, 20}, false, 36, Res::Plus24x15(), 0);
    BBMUrl = bevel(s, "BBMUrl", {788, 587, 18, 20}, false, 37, Res::Moins14x15(), 0);
    BBPPsw = bevel(s, "BBPPsw", {758, 619, 18, 20}, false, 38, Res::Plus24x15(), 0);
    BBMPsw = bevel(s, "BBMPsw", {788, 619, 18, 20}, false, 39, Res::Moins14x15(), 0);

    EFMyRecord = make<QPlainTextEdit>(s, "EFMyRecord", {713, 18, 318, 395}, true, 40);
    SetDesignFont(EFMyRecord, QStringLiteral("System"), 10);

    // The status labels are white, left aligned, System 10. DoResize moves them, so these
    // rectangles only give their sizes.
    STNbrRecords = label(s, "STNbrRecords", {20, 543, 200, 15}, true, 43, QStringLiteral("0 sujets"), 0xFFFFFF, 1, 10);
    STFileName = label(s, "STFileName", {20, 496, 200, 15}, true, 44, QStringLiteral("Filename"), 0xFFFFFF, 1, 10);
}

void MW::_CreateControls1()
{
    QWidget* s = centralWidget();
    BBModel = bevel(s, "BBModel", {1003, 492, 18, 20}, false, 45, Res::Moins14x15());
    STDateC = label(s, "STDateC", {277, 408, 100, 15}, true, 46, QStringLiteral("STC"), 0xFFFFFF, 0, 10);
    STDateM = label(s, "STDateM", {277, 435, 100, 15}, true, 0, QStringLiteral("STM"), 0xFFFFFF, 0, 10);
    BBHasChanged = bevel(s, "BBHasChanged", {818, 587, 20, 20}, true, 52, Res::IconeTouchDataBase20x20());
    BBDocHasChanged = bevel(s, "BBDocHasChanged", {838, 607, 20, 20}, true, 53, Res::IconeTouchDataBase20x20());
    BBLockUnlock = bevel(s, "BBLockUnlock", {887, 609, 35, 32}, true, 54, Res::IconeLocked());

    // A hidden rich-text box filled with 13 spaces, with both scroll bars removed and a light grey
    // base.
    EF = make<QTextEdit>(s, "EF", {456, 499, 190, 65}, false, 55);
    EF->setPlainText(QString(13, QLatin1Char(' ')));
    EF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette p = EF->palette();
        p.setColor(QPalette::Base, QColor(0xE2, 0xE2, 0xE2));
        EF->setPalette(p);
    }

    STModifDate = label(s, "STModifDate", {20, 515, 200, 15}, true, 56, QStringLiteral("ModifDate"), 0xFFFFFF, 1, 10);

    DTProg = make<DisclosureTriangle>(s, "DTProg", {536, 71, 18, 18}, false, 57);
    // Starts set. DoResize replaces the value with app().DrawerHidden on every pass.
    DTProg->SetValue(true);
    connect(DTProg, &QToolButton::clicked, this, [this] { guarded([this] { DTProg_Action(DTProg); }); });

    BBCheckUpdate = bevel(s, "BBCheckUpdate", {7, 462, 35, 32}, true, 61, Res::Update32x32());
    BBPrefs = bevel(s, "BBPrefs", {6, 422, 35, 32}, true, 62, Res::Preferences32x32());
    BBHelp = bevel(s, "BBHelp", {7, 381, 35, 32}, true, 63, Res::GetHelp32x32());
    BBPublicPrivate = bevel(s, "BBPublicPrivate", {7, 340, 35, 32}, true, 64, Res::IconePublic32x32());
    BBFind = bevel(s, "BBFind", {7, 296, 35, 32}, true, 65, Res::Find());
    BBLockedUnlocked = bevel(s, "BBLockedUnlocked", {7, 255, 35, 32}, true, 66, Res::IconeUnLocked());
    BBSaveAs = bevel(s, "BBSaveAs", {7, 211, 35, 32}, true, 67, Res::IconeSaveAs());
    BBSave = bevel(s, "BBSave", {7, 171, 35, 32}, true, 68, Res::IconeSave());
    BBRecents = bevel(s, "BBRecents", {7, 133, 35, 32}, true, 69, Res::IconeClock32x32());
    BBAddRecord = bevel(s, "BBAddRecord", {7, 95, 35, 32}, true, 70, Res::NewPlus32x32());
    BBOpen = bevel(s, "BBOpen", {7, 57, 35, 32}, true, 71, Res::FileOpen32x32());
    BBNewData = bevel(s, "BBNewData", {7, 14, 35, 32}, true, 72, Res::FileNew32x32());
    BBPrint = bevel(s, "BBPrint", {7, 506, 35, 32}, true, 73, Res::Printer32x32Disabled());

    LBNotebook = listBox(s, "LBNotebook", {480, 258, 166, 47}, true, 74, 2,
                         QStringLiteral("Blocs-notes\tX"), TListBox::kDefaultRowHeight);
    // Both columns are 200 wide while the list is narrower. With the horizontal scroll bar off,
    // column 1 (the path) starts past the visible width.
    LBNotebook->setColumnWidth(0, 200);
    LBNotebook->setColumnWidth(1, 200);
    LBNotebook->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    STNbrTheme = label(s, "STNbrTheme", {20, 576, 200, 15}, true, 75, QStringLiteral("0 themes"), 0xFFFFFF, 1, 10);
    // These three lists are created hidden, with no heading and a row height of 0.
    LBSave = listBox(s, "LBSave", {482, 346, 100, 100}, false, 78, 2, QString(), 0);
    LBCollection = listBox(s, "LBCollection", {349, 125, 215, 100}, false, 79, 1, QString(), 0);
    LBRecents = listBox(s, "LBRecents", {439, 125, 225, 100}, false, 80, 2, QString(), 0);
    LabelCollectionName = label(s, "LabelCollectionName", {54, 18, 200, 20}, true, 83, QStringLiteral("Sans_titre"),
                                0x000000, 1, 0);
}

// The menu bar's height, counted only while it is set and shown. heightForWidth returns -1 when
// the bar does not use height-for-width; sizeHint then decides.
qint32 MW::MenuStrip() const
{
    const QWidget* bar = menuWidget();
    if (!bar || bar->isHidden())
        return 0;
    const int h = bar->heightForWidth(width());
    return h > 0 ? h : bar->sizeHint().height();
}

qint32 MW::Top() const { return geometry().y(); }
qint32 MW::Left() const { return geometry().x(); }
qint32 MW::Width() const { return width(); }
// The window's height minus the strip. For example, a window 689 tall with a 22-pixel bar reports
// 667, and SetHeight(667) gives it back 689.
qint32 MW::Height() const { return height() - MenuStrip(); }
qint32 MW::MinHeight() const { return m_minHeight; }
void MW::SetWidth(qint32 w) { resize(w, height()); }
void MW::SetHeight(qint32 h) { resize(width(), h + MenuStrip()); }

// m_minHeight keeps the content figure, while Qt's minimum also includes the strip. A later change
// of bar height is not applied to that minimum until the next call.
void MW::SetMinHeight(qint32 h)
{
    m_minHeight = h;
    // The window grows at once when it is lower than the new minimum.
    setMinimumHeight(h + MenuStrip());
}

MW& mw()
{
    // Reachable from construction of the first window until its destruction.
    return *checkedPtr(g_mw);
}

void _MakeDefaultView()
{
    // A second call does nothing, so only one window is ever made here.
    if (g_mw)
        return;
    new MW;
    // The window is deleted when the one-window set is released, not by a Qt parent.
    AtReleaseOneWindows([] { delete g_mw; });
    if (MainMenuBar* bar = app().MenuBar()) {
        // The content height is read while the strip is still 0 and set again after the bar is
        // attached. The window therefore grows by the bar's height instead of the content losing
        // it.
        const qint32 h = g_mw->Height();
        g_mw->setMenuBar(bar); // the window takes the bar
        g_mw->SetHeight(h);
    }
    // Event_Open runs on a hidden window; it is shown elsewhere.
    g_mw->hide();
    guarded([] { g_mw->Event_Open(); });
}

void MW::Event_Open()
{
    // 1. Frame: the window keeps its framework frame (close and minimise, no maximise).
    // 2. The position as of opening; nothing moves the window back to it.
    TamsaBasic::MWTop = Top();
    // Saved once here; later moves of the window do not update these values.
    TamsaBasic::MWLeft = Left();
    // 3. Layout values.
    Debug = false;
    Spacing = 3;
    SMarging = 20;
    TitleWidth = 100;
    RecordWidth = 400;
    NoteHeight = 300;
    RecordTop = 58;
    // 4.
    DoResize();
    // 5. Fresh password holders.
    CryptModule::CurrentPassWord = TPsw();
    CryptModule::CurrentMarker = TPsw();
    // 6. The records list.
    LB1->NbrColumn = 2;
    LB1->ColTitle = QStringList(QStringList() << QString() << QString());
    LB1->ColWidth = QList<qint32>(LB1->NbrColumn, 0);
    // For example, a list 200 wide gets a first column 420 wide. The second column stays 0 here.
    LB1->ColWidth[0] = 2 * LB1->width() + 20;
    LB1->ActiveRowForCM = -1;
    LB1->DefaultSortColum = 1;
    LB1->SortAllowed = true;
    setLeft(LB1, 20);
    // With Spacing 3 the list's top is 37, while DoResize puts it at the lock button's height plus
    // 2 * Spacing.
    setTop(LB1, Spacing + 34);
    // 7. Whole rows above the status labels.
    setHeight(LB1, (top(STFileName) - Spacing) - top(LB1));
    // The height is cut to whole rows. For example, 450 free pixels with 20-pixel rows give 22
    // rows and a height of 439; the -1 stops the list showing one pixel of a further row.
    const int rows = static_cast<int>(static_cast<double>(LB1->height()) / LB1->DefaultRowHeight());
    setHeight(LB1, rows * LB1->DefaultRowHeight() - 1);
    // 8, 9.
    RenameColumns();
    LB1->Set();
    // 10.
    SetBBAddData(false);
    // 11. Notebook files may be dropped on the window.
    setAcceptDrops(true);
    // 12 - 14.
    StringToFind.clear();
    STModifDate->setText(QString());
    BBPrint->SetIcon(Res::Printer32x32Disabled());
}

void MW::Event_Activate()
{
    // The sticker is refreshed only when one exists.
    if (Outils::Sticker)
        Outils::Sticker->UpdateShow();
}

void MW::Event_Resized()
{
    DoResize();
}

void MW::DoResize()
{
    // Height() is read afresh at each use, because step 10 can raise the window's minimum and so
    // its height in the middle of the pass.
    const auto H = [this] { return Height(); };

    // 1. Top of the record area.
    setTop(SubjectTitle, Spacing);
    RecordTop = Spacing;

    // 2, 3. Tool column.
    BevelButton* const tools[] = {BBNewData, BBOpen, BBAddRecord, BBRecents, BBSave, BBSaveAs, BBLockedUnlocked,
                                  BBFind, BBPublicPrivate, BBHelp, BBPrefs, BBCheckUpdate, BBPrint};
    const BevelButton* previous = nullptr;
    for (BevelButton* b : tools) {
        // The buttons stack from the top with Spacing between them. With Spacing 3 and 32-pixel
        // buttons the tops are 3, 38, 73 and so on, ending with BBPrint at 423.
        b->move(Spacing, previous ? top(previous) + previous->height() + Spacing : Spacing);
        previous = b;
    }

    // 4, 5, 6. Lists and the record area, left to right.
    setLeft(LBNotebook, 2 * Spacing + BBNewData->width());
    setTop(LBNotebook, BBLockUnlock->height() + 2 * Spacing);
    setWidth(LBNotebook, LB1->width());
    setLeft(LB1, left(LBNotebook) + LBNotebook->width() + Spacing);
    // For example, LBNotebook at 41 and LB1 at 200 wide place LB1 at 244. The record area then
    // starts at 447, and the scroll bar (step 7) at 447 + 400 + 3 = 850.
    RecordLeft = left(LB1) + LB1->width() + Spacing;

    // 7. Scroll bar.
    setLeft(MScrollbar, RecordLeft + RecordWidth + Spacing);
    setTop(MScrollbar, RecordTop);
    // The scroll bar runs from RecordTop down to SMarging above the bottom.
    setHeight(MScrollbar, H() - SMarging - top(MScrollbar));

    // 8. Status labels, upwards from the bottom margin.
    setTop(STNbrRecords, H() - SMarging - STNbrRecords->height());
    setTop(STModifDate, top(STNbrRecords) - Spacing - STModifDate->height());
    setTop(STFileName, top(STModifDate) - Spacing - STFileName->height());

    // 9. Lock button and the records list in whole rows.
    setTop(BBLockUnlock, Spacing);
    setTop(LB1, BBLockUnlock->height() + 2 * Spacing);
    // The list ends Spacing above STFileName and is then cut to whole rows, as in Event_Open.
    // NbrRowsInWindow keeps the row count; the notebook list takes the same height so both lists
    // end together.
    setHeight(LB1, top(STFileName) - Spacing - top(LB1));
    LB1->NbrRowsInWindow = static_cast<qint32>(static_cast<double>(LB1->height()) / LB1->DefaultRowHeight());
    setHeight(LB1, LB1->NbrRowsInWindow * LB1->DefaultRowHeight() - 1);
    setHeight(LBNotebook, LB1->height());
    // The lock button's right edge lines up with LB1's right edge.
    setLeft(BBLockUnlock, left(LB1) + LB1->width() - BBLockUnlock->width());

    // 10. Minimum height.
    SetMinHeight(top(BBPrint) + BBPrint->height() + 40);

    // 11. Change marks.
    setTop(BBHasChanged, centred(top(BBLockUnlock), BBLockUnlock->height(), BBHasChanged->height()));
    setTop(BBDocHasChanged, top(BBHasChanged));
    setLeft(BBHasChanged, left(LB1));
    setLeft(BBDocHasChanged, left(BBHasChanged) + BBHasChanged->width() + 5);

    // 12. Drawer toggle beside the subject.
    setLeft(DTProg, left(SubjectTitle) + SubjectTitle->width() + 5);
    // The triangle sits 5 right of the subject and is centred on it: centred(3, 32, 18) = 10.
    setTop(DTProg, centred(top(SubjectTitle), SubjectTitle->height(), DTProg->height()));
    DTProg->setVisible(true);

    // 13. Label columns.
    for (Label* l : {STFileName, STModifDate, STNbrRecords})
        setLeft(l, centred(left(LB1), LB1->width(), l->width()));
    setLeft(STNbrTheme, centred(left(LBNotebook), LBNotebook->width(), STNbrTheme->width()));
    setTop(STNbrTheme, top(STFileName) + STFileName->height() + 5);

    // 14. Collection caption.
    setTop(LabelCollectionName, centred(0, top(LB1), LabelCollectionName->height()));
    setLeft(LabelCollectionName, left(LBNotebook) + 4);
    setWidth(LabelCollectionName, LBNotebook->width() - 8);
    LabelCollectionName->setText(TamsaNotes::CollectIon_Name);

    // 15. Applications drawer.
    Drawer& drawerWindow = drawer();
    // The drawer is 20 shorter than the content, and its add button stays 10 above the drawer's
    // bottom.
    drawerWindow.resize(drawerWindow.width(), H() - 20);
    drawerWindow.PBAdd->move(drawerWindow.PBAdd->x(), drawerWindow.height() - drawerWindow.PBAdd->height() - 10);

    // 16. Window width and the debugging layout.
    if (!Debug) {
        EFMyRecord->setVisible(false);
        PBStore->setVisible(false);
        // For example, a scroll bar at 850, 16 wide, gives a width of 869. On a visible window, a
        // changed width sends a resize event that runs DoResize once more; that pass computes the
        // same width and stops.
        SetWidth(left(MScrollbar) + MScrollbar->width() + Spacing);
    } else {
        EFMyRecord->setVisible(true);
        PBStore->setVisible(true);
        setLeft(EFMyRecord, left(MScrollbar) + MScrollbar->width() + Spacing);
        setTop(EFMyRecord, RecordTop);
        SetWidth(left(EFMyRecord) + EFMyRecord->width() + SMarging);
        setTop(PBStore, H() - SMarging - PBStore->height());
        setLeft(PBStore, centred(left(EFMyRecord), EFMyRecord->width(), PBStore->width()));
        // The debug record box is stretched down to just above the store button, which is centred
        // under it at the bottom margin.
        setHeight(EFMyRecord, top(PBStore) - Spacing - top(EFMyRecord));
    }

    // 17. Drawer state.
    DTProg->SetValue(app().DrawerHidden);
    // The triangle and the drawer follow app().DrawerHidden on every pass, so a resize reapplies
    // the drawer state.
    DoDrawer(app().DrawerHidden);
}

bool MW::Event_CancelClose(bool)
{
    // A true result from app().DoClose() cancels the close.
    return app().DoClose();
}

void MW::closeEvent(QCloseEvent* event)
{
    // cancel starts true, so the close is refused unless Event_CancelClose sets it to false.
    bool cancel = true;
    guarded([&] { cancel = Event_CancelClose(false); });
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void MW::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The base class handles every resize first; only the registered window's handlers run.
    if (g_mw != this)
        return;
    // The user's resizes arrive step by step from the window system; the program's own at once.
    if (event->spontaneous())
        guarded([this] { Event_Resizing(); });
    else
        guarded([this] { Event_Resized(); });
}

void MW::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (g_mw != this)
        return;
    // Only the change to active fires Event_Activate, not the loss of activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        guarded([this] { Event_Activate(); });
    } else if (event->type() == QEvent::WindowStateChange) {
        // Only the entry into and exit from the minimised state fire handlers; other state
        // changes, such as full screen, fire none.
        const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
        if (isMinimized() && !wasMinimized)
            guarded([this] { Event_Minimize(); });
        else if (!isMinimized() && wasMinimized)
            guarded([this] { Event_Restore(); });
    }
}


qint32 MW::GetSelectedRow() const
{
    // Returns the first selected top-level row. For example, with rows 1 and 3 selected it returns
    // 1, and it returns -1 when none is selected or the list is empty.
    for (int i = 0; i < LBNotebook->topLevelItemCount(); ++i) {
        if (LBNotebook->topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}

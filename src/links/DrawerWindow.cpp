/*
 * Builds and runs the applications drawer, a frameless tool window kept against the main window by
 * an event filter. It shows a column of TCanvas cells, each paired with a hidden TStaticText whose
 * text is the entry's absolute path. Cells are copies of the hidden patterns ImageIcon and
 * STPrgName, placed by PosIcon from the slider offset ShiftV. Each cell reaches its path in
 * TamsaNotes::filesOnDrawers through its Entry index. Adding, deleting and moving keep that list,
 * NbrAppOnDrawer and the preferences in step, and cell creation leaves the list alone while
 * UpdateFromPref is set. A click starts the entry by its kind: folder, desktop entry, program or
 * document.
 */
#include "links/DrawerWindow.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/Res.h"
#include "links/DesktopEntry.h"
#include "links/Drawer.h"
#include "links/Opening.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/FolderItem.h"
#include "platform/Keyboard.h"
#include "platform/Launcher.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileIconProvider>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>

namespace {

constexpr int CellLeft = 26;
constexpr int Pitch = 52; // cell height + 2

// Every cell and label is made with the drawer as parent, so its window() is the drawer; the
// static_cast depends on that.
Drawer& owner(QWidget* child)
{
    return *static_cast<Drawer*>(child->window());
}

bool contextual(const QMouseEvent* event)
{
    return event->button() == Qt::RightButton;
}

// The folder the open-file dialog starts in: the system's applications.
QString applicationsFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    // Goes from the last listed location to the first, so the last one that exists wins; the
    // result is empty when none exists.
    for (auto f = folders.crbegin(); f != folders.crend(); ++f)
        if (QDir(*f).exists())
            return *f;
    return QString();
}

// A folder or a regular file: anything else (a fifo, a device) counts as missing, since
// reading it could block.
bool present(const std::optional<FolderItem>& file)
{
    if (!file)
        return false;
    const QFileInfo info(file->NativePath());
    return info.isDir() || info.isFile();
}

// An application (a desktop entry or a program) or a folder.
bool isApplication(const FolderItem& file)
{
    // Cheapest test first. A desktop entry is read and parsed before RunsAsProgram is asked.
    return file.Directory() || ReadDesktopEntry(file.NativePath()) || RunsAsProgram(file.NativePath());
}

// An icon as the cell shows it, 48 by 48; nothing when it has no picture.
QPixmap cellPicture(const QIcon& icon)
{
    const QPixmap p = icon.isNull() ? QPixmap() : icon.pixmap(48, 48);
    // pixmap(48, 48) may return something smaller. Scaling brings its longer side to 48, so the
    // picture fits the 50-pixel cell.
    return p.isNull() ? p : p.scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Our own generic application: a window with its title bar, for a theme that has none.
QPixmap drawnApplication()
{
    QPixmap p(48, 48);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(0x40, 0x40, 0x40), 2));
    g.setBrush(QColor(0xF4, 0xF4, 0xF4));
    g.drawRoundedRect(QRectF(5, 9, 38, 30), 3, 3);
    g.fillRect(QRectF(6, 10, 36, 7), QColor(0x3D, 0x6F, 0xB6));
    return p;
}

// The entry's icon; an icon that cannot be resolved gives the theme's generic application.
QPixmap iconOf(const FolderItem& file, const std::optional<DesktopEntry>& entry)
{
    QIcon icon;
    if (entry) {
        // A desktop entry's Icon is either an image file path or a theme name. An empty Icon
        // leaves the icon null and falls to the generic pictures below.
        if (QDir::isAbsolutePath(entry->Icon))
            icon = QIcon(entry->Icon);
        else if (!entry->Icon.isEmpty())
            icon = QIcon::fromTheme(entry->Icon);
    } else {
        // Folders and plain programs or documents take the platform's icon for their file type.
        icon = QFileIconProvider().icon(QFileInfo(file.NativePath()));
    }
    QPixmap p = cellPicture(icon);
    // Fallback chain: the theme's generic executable, then the picture drawn here.
    if (p.isNull())
        p = cellPicture(QIcon::fromTheme(QStringLiteral("application-x-executable")));
    return p.isNull() ? drawnApplication() : p;
}

// A cell's contextual menu, built and served by the drawer's handlers. The cell is the context of
// the menu's command: a cell deleted while its menu is open takes the command with it.
template <typename Cell>
void popUpMenu(Cell* cell, QContextMenuEvent* event, bool (Drawer::*construct)(Cell*, QMenu*, const QPoint&),
               bool (Drawer::*action)(Cell*, QAction*))
{
    // popup returns at once and the command runs later from triggered. The action handler
    // therefore reads the cell's ID when the item is chosen, not when the menu was built. The
    // construct handler's bool result is not used.
    guarded([&] {
        auto* menu = new QMenu(&owner(cell));
        menu->setObjectName(QStringLiteral("DrawerMenu"));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        (owner(cell).*construct)(cell, menu, event->pos());
        QObject::connect(menu, &QMenu::triggered, cell, [cell, action](QAction* item) {
            guarded([&] { (owner(cell).*action)(cell, item); });
        });
        menu->popup(event->globalPos());
    });
}

QString cannotStart(const QString& program)
{
    return TamsaNotes::StrCannotStart.arg(QFileInfo(program).fileName());
}

// Starts the program; says why not when it could not be started.
QString startProgram(const QString& program, const QStringList& arguments)
{
    return launcher().StartProgram(program, arguments) ? QString() : cannotStart(program);
}

// Starts the entry at path as its kind wants; says why not when its program could not be
// started. A folder or document that does not open is told when the opener has ended.
QString start(const FolderItem& file)
{
    const QString path = file.NativePath();
    // A folder gives an empty result because OpenOrSay reports its own failure.
    if (file.Directory()) {
        OpenOrSay(file.AbsolutePath());
        return {};
    }
    if (const std::optional<DesktopEntry> entry = ReadDesktopEntry(path)) {
        // Exec is never empty here, since ParseDesktopEntry returns nothing for an empty command,
        // so first() is valid.
        if (!entry->Terminal)
            return startProgram(entry->Exec.first(), entry->Exec.mid(1));
        // A terminal starts whatever it is given: the program must be there.
        if (QStandardPaths::findExecutable(entry->Exec.first()).isEmpty())
            return cannotStart(entry->Exec.first());
        const QString terminal = TerminalProgram();
        if (terminal.isEmpty())
            return TamsaNotes::StrNoTerminal;
        // The terminal gets -e followed by the entry's whole vector; for example, [vim, a.txt]
        // becomes terminal -e vim a.txt.
        return startProgram(terminal, QStringList{QStringLiteral("-e")} + entry->Exec);
    }
    // What is neither a folder, a desktop entry nor a program is handed to OpenOrSay as a
    // document.
    if (RunsAsProgram(path))
        return startProgram(path, {});
    OpenOrSay(path);
    return {};
}

} // namespace

TCanvas::TCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The pattern cell is 50 by 50 at x 26. CreateIcon copies this geometry for each new cell, and
    // PosIcon shows the cells that fit.
    setGeometry(CellLeft, 38, 50, 50);
    hide();
}

void TCanvas::paintEvent(QPaintEvent*)
{
    if (Backdrop.isNull())
        return;
    QPainter p(this);
    // Centred, so a 48-pixel picture in the 50-pixel cell gets a 1-pixel margin: (50 - 48) / 2 =
    // 1.
    p.drawPixmap((width() - Backdrop.width()) / 2, (height() - Backdrop.height()) / 2, Backdrop);
}

void TCanvas::mousePressEvent(QMouseEvent* event)
{
    // A right button press reaches the handler as contextual, which launches nothing and leaves
    // the menu to contextMenuEvent.
    guarded([&] { owner(this).ImageIcon_MouseDown(this, contextual(event)); });
}

void TCanvas::contextMenuEvent(QContextMenuEvent* event)
{
    popUpMenu(this, event, &Drawer::ImageIcon_ConstructContextualMenu, &Drawer::ImageIcon_ContextualMenuAction);
}

TStaticText::TStaticText(QWidget* parent) : QLabel(parent)
{
    hide();
}

void TStaticText::mousePressEvent(QMouseEvent* event)
{
    guarded([&] { owner(this).STAppName_MouseDown(this, contextual(event)); });
}

void TStaticText::contextMenuEvent(QContextMenuEvent* event)
{
    popUpMenu(this, event, &Drawer::STAppName_ConstructContextualMenu, &Drawer::STAppName_ContextualMenuAction);
}

void TStaticText::enterEvent(QEnterEvent*)
{
    guarded([this] { owner(this).STAppName_MouseEnter(this); });
}

void TStaticText::leaveEvent(QEvent*)
{
    guarded([this] { owner(this).STAppName_MouseExit(this); });
}

// Qt::Tool with no frame makes a small auxiliary window. All layout is fixed pixel geometry, which
// setVisible and resizeEvent adjust later.
Drawer::Drawer() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Drawer"));
    setMinimumSize(64, 64);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xDE, 0xDE, 0xDE));
    setPalette(pal);
    setAutoFillBackground(true);
    // The entries' names are their help tags: they show also while the main window is the active one.
    setAttribute(Qt::WA_AlwaysShowToolTips);

    Slider = new QSlider(Qt::Vertical, this);
    Slider->setObjectName(QStringLiteral("Slider"));
    Slider->setGeometry(0, 32, 20, 333);
    Slider->setRange(0, 100);
    Slider->setSingleStep(1);
    Slider->setPageStep(20);
    // With tracking off, valueChanged fires only when the handle is released, so cells are moved
    // once per drag rather than at every step.
    Slider->setTracking(false);
    Slider->setInvertedAppearance(true); // value 0 at the top: down scrolls down
    // Inverted controls make the wheel and the keys move the same way as the inverted bar.
    Slider->setInvertedControls(true);
    Slider->hide();
    connect(Slider, &QSlider::valueChanged, this, [this] { guarded([this] { Slider_ValueChanged(Slider); }); });

    STApp = new QLabel(QStringLiteral("Applications"), this);
    STApp->setObjectName(QStringLiteral("STApp"));
    STApp->setGeometry(0, 0, 96, 20);
    STApp->setAlignment(Qt::AlignCenter);

    PBAdd = new QPushButton(QStringLiteral("+"), this);
    PBAdd->setObjectName(QStringLiteral("PBAdd"));
    PBAdd->setGeometry(26, 377, 45, 20);
    PBAdd->setAutoDefault(false);
    RunOn(PBAdd, &QPushButton::clicked, this, &Drawer::PBAdd_Action);

    ImageIcon = new TCanvas(this);
    ImageIcon->setObjectName(QStringLiteral("ImageIcon"));
    STPrgName = new TStaticText(this);
    STPrgName->setObjectName(QStringLiteral("STPrgName"));
    STPrgName->setGeometry(123, 47, 99, 32);
    STPrgName->setText(QStringLiteral("Untitled"));
    STAppName = new TStaticText(this);
    STAppName->setObjectName(QStringLiteral("STAppName"));
    STAppName->setGeometry(25, 107, 65, 30);
    STAppName->setText(QStringLiteral("Sans_titre"));
    QFont italic = STAppName->font();
    italic.setItalic(true);
    STAppName->setFont(italic);

    // This resize runs resizeEvent, which sizes the slider and title; the real height comes when
    // setVisible shows the window.
    resize(96, 400);
}

namespace {
OneWindow<Drawer> g_window;
} // namespace

Drawer& drawer()
{
    return g_window.Get();
}

// ---- the window and its place

void Drawer::setVisible(bool visible)
{
    if (visible) {
        MW& w = mw();
        // The height follows the main window each time the drawer is shown, and "+" is re-anchored
        // 10 pixels above the bottom. Follow runs before Place so later moves of the main window
        // reach the filter.
        resize(width(), w.Height() - 2 * app().MenuBarHeight);
        PBAdd->move(PBAdd->x(), height() - PBAdd->height() - 10);
        Follow();
        Place();
    }
    QWidget::setVisible(visible);
}

void Drawer::Follow()
{
    MW* w = &mw();
    // The filter is installed once per main window. m_followed is a QPointer, so it becomes null
    // if that window is destroyed and a new main window is then followed.
    if (m_followed == w)
        return;
    m_followed = w;
    w->installEventFilter(this);
}

void Drawer::Place()
{
    const MW& w = mw();
    // The left edge touches the main window frame's right edge, and the top sits 20 pixels below
    // its client area's top.
    move(w.frameGeometry().x() + w.frameGeometry().width(), w.geometry().y() + 20);
}

bool Drawer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_followed)
        return false;
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (isVisible())
            Place();
        break;
    case QEvent::Hide:
        // Calls the base setVisible, not the override, so hiding neither resizes nor moves the
        // drawer, and DrawerHidden keeps the user's choice.
        QWidget::setVisible(false);
        break;
    case QEvent::Show:
    case QEvent::WindowStateChange:
        if (m_followed->isMinimized())
            QWidget::setVisible(false);
        else if (m_followed->isVisible() && !app().DrawerHidden && !isVisible())
            setVisible(true);
        break;
    default:
        break;
    }
    // Returning false lets the main window still receive every event it watched.
    return false;
}

void Drawer::resizeEvent(QResizeEvent* event)
{
    // The slider keeps its top and its distance to the bottom, the title the window's width.
    Slider->resize(Slider->width(), height() - 67);
    STApp->resize(width(), STApp->height());
    guarded([&] {
        // A spontaneous resize comes from the window system, such as a user drag; both kinds end
        // in DoResize.
        if (event->spontaneous())
            Event_Resizing();
        else
            Event_Resized();
    });
}

void Drawer::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activation, or leaving the minimized state, also re-lays out the column.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        guarded([this] { Event_Activate(); });
    else if (event->type() == QEvent::WindowStateChange && !isMinimized())
        guarded([this] { Event_Restore(); });
}

void Drawer::Event_Resized() { DoResize(); }
void Drawer::Event_Resizing() { DoResize(); }
void Drawer::Event_Restore() { DoResize(); }
void Drawer::Event_Activate() { DoResize(); }

// ---- the icon column

void Drawer::CheckSBVisible()
{
    // The slider shows only when there are more cells than fit; DoResize relies on its visibility
    // to decide the offset.
    Slider->setVisible(NbrVisibleIcons < nImageIcon.size());
}

// Outside a rebuild, inserts an empty path slot at the Entry of the cell now at position, or at
// the end. Every Entry at or past it moves up by one, so each cell still indexes its own path, and
// AjouteApp fills the slot afterwards. Example: Entries 0 and 2 (1 skipped), inserting at position
// 1 puts the slot at 2 and the old cell's Entry becomes 3. During a rebuild the caller sets Entry.
void Drawer::CreateIcon(qint32 position)
{
    auto* cell = new TCanvas(this);
    cell->setGeometry(ImageIcon->geometry());
    auto* label = new TStaticText(this);
    label->setGeometry(STPrgName->geometry());
    if (!TamsaNotes::UpdateFromPref) {
        // The new entry goes before the one the cell at this position shows, or last.
        const qint32 entry = position < nImageIcon.size() ? nImageIcon[position]->Entry
                                                          : qint32(TamsaNotes::filesOnDrawers.size());
        TamsaNotes::filesOnDrawers.insert(entry, QString());
        for (TCanvas* c : nImageIcon)
            if (c->Entry >= entry)
                ++c->Entry;
        cell->Entry = entry;
    }
    nImageIcon.insert(position, cell);
    nSTPrgName.insert(position, label);
    for (qint32 i = 0; i < nImageIcon.size(); ++i)
        nImageIcon[i]->ID = nSTPrgName[i]->ID = i;
    NbrPrg = qint32(nImageIcon.size());
    if (!TamsaNotes::UpdateFromPref)
        TamsaNotes::NbrAppOnDrawer = qint32(TamsaNotes::filesOnDrawers.size());
}

void Drawer::SetIcon(qint32 position, const FolderItem& file)
{
    const std::optional<DesktopEntry> entry = ReadDesktopEntry(file.NativePath());
    TCanvas* cell = nImageIcon.at(position);
    cell->Backdrop = iconOf(file, entry);
    cell->update();
    QString name;
    if (entry && !entry->Name.isEmpty()) {
        name = entry->Name;
    } else {
        const QStringList fields = file.AbsolutePath().split(Separator());
        // The last path component is the fallback name. A trailing separator makes it empty, so
        // "/a/b/" falls back to "b".
        name = fields.last().isEmpty() && fields.size() > 1 ? fields.at(fields.size() - 2) : fields.last();
    }
    // The hidden label holds the absolute path that Launch reads back, while the display name goes
    // to the tooltip.
    nSTPrgName.at(position)->setText(file.AbsolutePath());
    cell->setToolTip(name);
}

void Drawer::PosIcon()
{
    const int top = Slider->y();
    const int bottom = top + Slider->height();
    for (qint32 i = 0; i < nImageIcon.size(); ++i) {
        TCanvas* cell = nImageIcon[i];
        // y = slider top + ShiftV + i × 52. With ShiftV -104, cell 2 lands at the slider's top.
        cell->move(CellLeft, top + ShiftV + i * (cell->height() + 2));
        nSTPrgName[i]->move(cell->x() + cell->width() + 4, cell->y() + 15);
        // A cell is shown only when it lies entirely within the slider's span; the path labels are
        // always hidden.
        cell->setVisible(cell->y() >= top && cell->y() + Pitch <= bottom);
        nSTPrgName[i]->hide();
    }
}

void Drawer::DeletePrg(qint32 position)
{
    TCanvas* cell = nImageIcon.takeAt(position);
    TStaticText* label = nSTPrgName.takeAt(position);
    cell->hide();
    label->hide();
    // deleteLater defers destruction, so cell can still be read for its Entry below.
    cell->deleteLater();
    label->deleteLater();
    for (qint32 i = 0; i < nImageIcon.size(); ++i)
        nImageIcon[i]->ID = nSTPrgName[i]->ID = i;
    PosIcon();
    NbrPrg = qint32(nImageIcon.size());
    // Removes the deleted cell's path and moves every later Entry down one, keeping the remaining
    // cells linked to their own paths.
    TamsaNotes::filesOnDrawers.removeAt(cell->Entry);
    for (TCanvas* c : nImageIcon)
        if (c->Entry > cell->Entry)
            --c->Entry;
    TamsaNotes::NbrAppOnDrawer = qint32(TamsaNotes::filesOnDrawers.size());
    app().WritePreferences();
}

void Drawer::Slider_ValueChanged(QSlider* slider)
{
    // The value, 0 to 100, is a percentage of the overflow. For example, with 10 cells, 6 visible
    // and value 50: 4 × -52 × 50 / 100 = -104, two cells up.
    ShiftV = qint32(double((NbrPrg - NbrVisibleIcons) * -Pitch * slider->value()) / 100.0);
    PosIcon();
}

void Drawer::DoResize()
{
    CheckSBVisible();
    // Whole cells only: a slider 333 high gives 333 / 52 → 6.
    NbrVisibleIcons = qint32(Slider->height() / double(Pitch));
    if (Slider->isHidden()) {
        ShiftV = 0;
        // The blocker keeps the reset to 0 from re-entering Slider_ValueChanged.
        const QSignalBlocker quiet(Slider);
        Slider->setValue(0);
    } else {
        ShiftV = qint32(double((NbrPrg - NbrVisibleIcons) * -Pitch * Slider->value()) / 100.0);
    }
    PosIcon();
    PBAdd->resize(PBAdd->width(), 20);
    PBAdd->move(PBAdd->x(), height() - PBAdd->height() - 10);
}

QString Drawer::Separator() const
{
    // Used to split AbsolutePath into components for the fallback name.
    return QStringLiteral("/");
}

// ---- entries and commands

void Drawer::PBAdd_Action()
{
    // "+" appends after the last cell.
    AjouteApp(NbrPrg);
}

bool Drawer::ImageIcon_ConstructContextualMenu(TCanvas* cell, QMenu* base, const QPoint&)
{
    const auto add = [base](const QString& caption, const char* tag) {
        // The data tag, not the caption, identifies the command, so the action handler works
        // whatever the text language.
        base->addAction(caption)->setData(QString::fromLatin1(tag));
    };
    add(TamsaNotes::StrAppRemove, "delete");
    add(TamsaNotes::StrAddApp, "add");
    // Up is offered only for a cell that has one above it, and down only for one that has one
    // below, so Exchange gets valid positions.
    if (cell->ID > 0)
        add(TamsaNotes::StrUpApp, "up");
    if (cell->ID < NbrPrg - 1)
        add(TamsaNotes::StrDownApp, "down");
    return false;
}

bool Drawer::ImageIcon_ContextualMenuAction(TCanvas* cell, QAction* item)
{
    const QString tag = item->data().toString();
    const qint32 id = cell->ID;
    if (tag == QStringLiteral("delete")) {
        DeletePrg(id);
        CheckSBVisible();
    } else if (tag == QStringLiteral("add")) {
        // Inserts the new entry after the clicked cell.
        AjouteApp(id + 1);
    } else if (tag == QStringLiteral("up")) {
        MoveUp(id);
    } else if (tag == QStringLiteral("down")) {
        MoveDown(id);
    }
    return false;
}

bool Drawer::ImageIcon_MouseDown(TCanvas* cell, bool isContextual)
{
    if (!isContextual)
        Launch(cell->ID);
    return false;
}

// A click plays the sound, then starts the entry; a path that is not absolute, a file gone or
// a start that failed is reported.
void Drawer::Launch(qint32 id)
{
    // The sound plays before the path is checked, so it plays even when the launch fails.
    Res::Play(Res::Clank());
    const QString path = nSTPrgName.at(id)->text();
    const std::optional<FolderItem> file = FolderItem::FromPath(path);
    // Also rejects a path that FolderItem::FromPath cannot take, and anything neither a folder nor
    // a regular file.
    if (!present(file)) {
        modal().MsgBox(TamsaBasic::StrFileNotFound + QStringLiteral(" (") + path + QStringLiteral(")."), 64,
                       TamsaBasic::ReadFileError);
        return;
    }
    const QString failure = start(*file);
    if (!failure.isEmpty())
        modal().MsgBox(failure + QStringLiteral(" (") + path + QStringLiteral(")."), Modal::IconCaution,
                       TamsaBasic::Warning + QStringLiteral(" !"));
}

void Drawer::AjouteApp(qint32 position)
{
    // Holding Shift picks a folder instead of a file. The file dialog starts in the system's
    // applications folder.
    const std::optional<QString> chosen = Keyboard::AsyncShiftKey()
                                              ? modal().SelectFolder(QString())
                                              : modal().GetOpenFile(QString(), QString(), applicationsFolder());
    if (!chosen)
        return;
    const std::optional<FolderItem> item = FolderItem::FromPath(*chosen);
    if (!present(item))
        return;
    // Compares against every stored path, including those whose file is missing and which
    // therefore have no cell.
    if (!AppIsNotAlreadyInTheList(*item)) {
        modal().MsgBox(TamsaNotes::StrAlreadyInDrawer, 64);
        return;
    }
    if (!isApplication(*item)) {
        modal().MsgBox(TamsaNotes::StrNotAnApp, 64);
        return;
    }
    // Order matters. CreateIcon inserts the empty slot, SetIcon fills the cell, and only then is
    // the slot given the path and the preferences written.
    CreateIcon(position);
    PosIcon();
    SetIcon(position, *item);
    CheckSBVisible();
    if (!TamsaNotes::UpdateFromPref) {
        TamsaNotes::filesOnDrawers[nImageIcon[position]->Entry] = item->AbsolutePath();
        TamsaNotes::NbrAppOnDrawer = qint32(TamsaNotes::filesOnDrawers.size());
        app().WritePreferences();
    }
}

bool Drawer::AppIsNotAlreadyInTheList(const FolderItem& file) const
{
    return !TamsaNotes::filesOnDrawers.contains(file.AbsolutePath());
}

void Drawer::Exchange(qint32 p, qint32 q)
{
    TCanvas* a = nImageIcon.at(p);
    TCanvas* b = nImageIcon.at(q);
    // Swaps the pictures, paths, tooltips and the two filesOnDrawers items. Entries stay with
    // their positions, so each cell still indexes the path it now shows.
    std::swap(a->Backdrop, b->Backdrop);
    QString text = nSTPrgName.at(p)->text();
    nSTPrgName[p]->setText(nSTPrgName.at(q)->text());
    nSTPrgName[q]->setText(text);
    TamsaNotes::filesOnDrawers.swapItemsAt(a->Entry, b->Entry);
    text = a->toolTip();
    a->setToolTip(b->toolTip());
    b->setToolTip(text);
    a->update();
    b->update();
    app().WritePreferences();
}

void Drawer::MoveUp(qint32 position)
{
    // The menu offers up only for a position above 0, so position - 1 is valid.
    Exchange(position, position - 1);
}

void Drawer::MoveDown(qint32 position)
{
    Exchange(position, position + 1);
}

void Drawer::UpdateDrawer()
{
    // Old widgets are hidden at once and destroyed later, then the lists are emptied before the
    // rebuild.
    for (qint32 i = 0; i < nImageIcon.size(); ++i) {
        nImageIcon[i]->hide();
        nSTPrgName[i]->hide();
        nImageIcon[i]->deleteLater();
        nSTPrgName[i]->deleteLater();
    }
    nImageIcon.clear();
    nSTPrgName.clear();
    nSTAppName.clear();
    NbrPrg = 0;
    qint32 k = 0;
    // k counts cells made and i walks the stored list. Setting Entry = i keeps each cell linked to
    // its path even after a missing file has been skipped.
    for (qint32 i = 0; i < TamsaNotes::filesOnDrawers.size(); ++i) {
        const std::optional<FolderItem> file = FolderItem::FromPath(TamsaNotes::filesOnDrawers.at(i));
        if (!present(file))
            continue;
        CreateIcon(k);
        nImageIcon[k]->Entry = i;
        PosIcon();
        SetIcon(k, *file);
        CheckSBVisible();
        ++k;
    }
}

// ---- name labels: none is ever made, so these serve only the hidden pattern

bool Drawer::STAppName_ConstructContextualMenu(TStaticText* label, QMenu* base, const QPoint& at)
{
    // A label whose ID has no cell gets no menu.
    if (label->ID >= nImageIcon.size())
        return false;
    return ImageIcon_ConstructContextualMenu(nImageIcon[label->ID], base, at);
}

bool Drawer::STAppName_ContextualMenuAction(TStaticText* label, QAction* item)
{
    if (label->ID >= nImageIcon.size())
        return false;
    return ImageIcon_ContextualMenuAction(nImageIcon[label->ID], item);
}

bool Drawer::STAppName_MouseDown(TStaticText* label, bool isContextual)
{
    if (isContextual || label->ID >= nImageIcon.size())
        return false;
    // The label turns red while the launch runs, including any message box, and black again after.
    STAppName_MouseEnter(label);
    Launch(label->ID);
    STAppName_MouseExit(label);
    return false;
}

void Drawer::STAppName_MouseEnter(TStaticText* label)
{
    label->setStyleSheet(QStringLiteral("color: #FF0000"));
}

void Drawer::STAppName_MouseExit(TStaticText* label)
{
    label->setStyleSheet(QStringLiteral("color: #000000"));
}

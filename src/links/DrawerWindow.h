#pragma once

#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QLabel>
#include <QWidget>

class FolderItem;
class QAction;
class QMenu;
class QPushButton;
class QSlider;
class MW;

// An icon cell of the drawer: its picture (Backdrop) is the entry's icon, its help tag the
// entry's name. ID is its position; Entry the index of the entry it shows in
// TamsaNotes::filesOnDrawers (the two differ once a rebuild skipped a missing file).
class TCanvas : public QWidget {
public:
    explicit TCanvas(QWidget* parent);
    qint32 ID = 0;
    qint32 Entry = 0;
    QPixmap Backdrop;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A text label with the position of its cell.
class TStaticText : public QLabel {
public:
    explicit TStaticText(QWidget* parent);
    qint32 ID = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

// The applications drawer beside the main window: a column of icon cells that launch
// applications and folders, scrolled by a slider, and "+" to add one. One instance, made
// hidden on first use; shown, it hangs on the main window's right edge and follows it.
class Drawer : public QWidget {
public:
    Drawer();

    QSlider* Slider = nullptr;
    QLabel* STApp = nullptr;
    QPushButton* PBAdd = nullptr;
    // The patterns of the cells, never shown.
    TStaticText* STPrgName = nullptr;
    TCanvas* ImageIcon = nullptr;
    TStaticText* STAppName = nullptr;

    QList<TCanvas*> nImageIcon;
    qint32 NbrPrg = 0;
    qint32 NbrVisibleIcons = 0;
    QList<TStaticText*> nSTPrgName;
    qint32 ShiftV = 0;
    QList<TStaticText*> nSTAppName;

    void Slider_ValueChanged(QSlider* slider);
    void PBAdd_Action();
    bool ImageIcon_ConstructContextualMenu(TCanvas* cell, QMenu* base, const QPoint& at);
    bool ImageIcon_ContextualMenuAction(TCanvas* cell, QAction* item);
    bool ImageIcon_MouseDown(TCanvas* cell, bool contextual);
    bool STAppName_ConstructContextualMenu(TStaticText* label, QMenu* base, const QPoint& at);
    bool STAppName_ContextualMenuAction(TStaticText* label, QAction* item);
    bool STAppName_MouseDown(TStaticText* label, bool contextual);
    void STAppName_MouseEnter(TStaticText* label);
    void STAppName_MouseExit(TStaticText* label);
    void Event_Resized();
    void Event_Resizing();
    void Event_Restore();
    void Event_Activate();

    void CheckSBVisible();
    void CreateIcon(qint32 position);
    void DeletePrg(qint32 position);
    void DoResize();
    void PosIcon();
    void SetIcon(qint32 position, const FolderItem& file);
    QString Separator() const;
    void AjouteApp(qint32 position);
    // Rebuilds the cells from TamsaNotes::filesOnDrawers; a missing file gets no cell.
    void UpdateDrawer();
    bool AppIsNotAlreadyInTheList(const FolderItem& file) const;
    void MoveUp(qint32 position);
    void MoveDown(qint32 position);

    // Shown, the drawer is the main window's height less two menu bars high, against its right edge.
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Place();
    void Follow();
    void Exchange(qint32 p, qint32 q);
    void Launch(qint32 id);
    QPointer<MW> m_followed;
};

Drawer& drawer();

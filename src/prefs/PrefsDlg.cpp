/*
 * Builds the preferences dialog and keeps it in step with the application's settings: the page
 * length Longueur, stored in millimetres and shown in mm or inches, the paper orientation, the
 * language and the order of recent files. Every show or activation reruns Init, which reads the
 * settings back into the controls, relabels them in the current language and lays them out. The
 * length field counts its edits through CallValueChange, and OK writes the length back only when
 * FieldChanges is above zero. The dialog is created once through g_prefs with made, which hides
 * the screen calibration unless paper scaling is on.
 */
#include "prefs/PrefsDlg.h"

#include "app/OneWindow.h"
#include "texts/WindowTexts.h"
#include "app/Guard.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/NotebookWindows.h"
#include "notebooks/TCollection.h"
#include "platform/Modal.h"
#include "prefs/ContainerNumEdit.h"
#include "prefs/EditNum.h"
#include "texts/AutoLangModule.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

namespace {

constexpr double kMMPerInch = 25.4;

// A control of the dialog in the font "System" (size 0: the default size).
template <typename T>
T* control(QWidget* parent, const char* name, QRect place, int size)
{
    T* c = NamedControl<T>(parent, name, place);
    SetDesignFont(c, QStringLiteral("System"), size);
    return c;
}

// A button, check box or radio button whose click runs the handler.
template <typename T>
T* clickable(PrefsDlg* d, const char* name, QRect place, int size, const QString& caption, void (PrefsDlg::*handler)())
{
    T* c = control<T>(d, name, place, size);
    c->setText(caption);
    // A null handler leaves the control with no click handler, as for CBUpdAtStart and
    // CBShowDrawer.
    if (handler)
        RunOn(c, &T::clicked, d, handler);
    return c;
}

Label* label(QWidget* parent, const char* name, QRect place, const QString& text)
{
    Label* l = control<Label>(parent, name, place, 11);
    l->setText(text);
    l->setWordWrap(false);
    l->SetTextColor(Qt::black);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}

// The left that centres a width in the span before the right edge, cut to a whole pixel.
int centredIn(int span, int width)
{
    // Example: span 376 and width 120 give 128; an odd difference rounds toward zero.
    return int((span - width) / 2.0);
}

} // namespace

PrefsDlg::PrefsDlg()
{
    setObjectName(QStringLiteral("PrefsDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Préférences"));
    resize(539, 282);
    setVisible(false);

    GBScaling = control<QGroupBox>(this, "GBScaling", {14, 149, 512, 81}, 11);
    GBScaling->setTitle(QStringLiteral("Étalonnage de l'écran"));
    RBInch = clickable<QRadioButton>(this, "RBInch", {158, 204, 100, 20}, 11, QStringLiteral("Pouces"),
                                     &PrefsDlg::RBInch_Action);
    RBInch->setChecked(true);
    RBmm = clickable<QRadioButton>(this, "RBmm", {304, 204, 60, 20}, 11, QStringLiteral("mm"), &PrefsDlg::RBmm_Action);
    Line1 = NamedControl<QFrame>(this, "Line1", {20, 200, 500, 1});
    Line1->setFrameShape(QFrame::NoFrame);
    Line1->setStyleSheet(QStringLiteral("background-color: #FF0000;"));
    PBOk = clickable<QPushButton>(this, "PBOk", {132, 242, 80, 20}, 11, QStringLiteral("Ok"), &PrefsDlg::PBOk_Action);
    PBOk->setDefault(true);
    PBCancel = clickable<QPushButton>(this, "PBCancel", {308, 242, 80, 20}, 11, QStringLiteral("Cancel"),
                                      &PrefsDlg::PBCancel_Action);
    PBCancel->setAutoDefault(false);
    PPLangage = control<QComboBox>(this, "PPLangage", {245, 68, 80, 20}, 11);
    RunOn(PPLangage, &QComboBox::currentIndexChanged, this, &PrefsDlg::PPLangage_Change);
    STLangage = label(this, "STLangage", {235, 44, 129, 20}, QStringLiteral("Choix du langage"));
    STOrientation = label(this, "STOrientation", {35, 44, 132, 20}, QStringLiteral("Orientation du papier"));
    CBPortrait = clickable<QCheckBox>(this, "CBPortrait", {51, 68, 100, 20}, 11, QStringLiteral("Portrait"),
                                      &PrefsDlg::CBPortrait_Action);
    CBLandscape = clickable<QCheckBox>(this, "CBLandscape", {51, 93, 100, 20}, 11, QStringLiteral("Paysage"),
                                       &PrefsDlg::CBLandscape_Action);
    ImageWell1 = NamedControl<QLabel>(this, "ImageWell1", {376, 14, 128, 128});
    if (const QPixmap* picture = Res::Icon128())
        ImageWell1->setPixmap(*picture);
    NEditA = NamedControl<ContainerNumEdit>(this, "NEditA", {105, 88, 252, 55});
    NEditA->TextFieldWidth = 90;
    PBOrgRecentsFiles = clickable<QPushButton>(this, "PBOrgRecentsFiles", {68, 14, 238, 20}, 0,
                                               QStringLiteral("Organisation des fichiers récents"),
                                               &PrefsDlg::PBOrgRecentsFiles_Action);
    PBOrgRecentsFiles->setAutoDefault(false);
    CBUpdAtStart = clickable<QCheckBox>(this, "CBUpdAtStart", {257, 92, 269, 20}, 0,
                                        QStringLiteral("Vérifie les mises à jour au démarrage"), nullptr);
    CBShowDrawer = clickable<QCheckBox>(this, "CBShowDrawer", {145, 122, 269, 20}, 0,
                                        QStringLiteral("Montrer le tiroir des applications"), nullptr);
}

bool PrefsDlg::event(QEvent* e)
{
    if (e->type() == QEvent::Show) {
        guarded([this] {
            // m_opened lets Event_Open run on the first Show only, while every Show and every
            // activation runs Event_Activate.
            if (!std::exchange(m_opened, true))
                Event_Open();
            Event_Activate();
        });
    } else if (e->type() == QEvent::WindowActivate) {
        guarded([this] { Event_Activate(); });
    }
    return QDialog::event(e);
}

void PrefsDlg::reject()
{
    // Escape and the close button go through Cancel, so Ok becomes false and the dialog hides.
    guarded([this] { PBCancel_Action(); });
}

void PrefsDlg::Event_Open()
{
    // Not resizable, at the size start-up left.
    setFixedSize(size());
    Init();
}

void PrefsDlg::Event_Activate()
{
    // Init resets the controls from the stored settings each time the dialog comes forward.
    Init();
    RefillRecordsList();
}

void PrefsDlg::Init()
{
    EditNum* field = NEditA->EF;
    // Field 1 steps by 0.5 between the limits that ShowLength sets, with warnings off; its EditID
    // is the one CallValueChange counts.
    field->Pas = 0.5;
    field->HasMinimum = true;
    field->HasMaximum = true;
    field->OnlyInteger = false;
    field->SilentMode = true;
    field->EditID = 1;
    // The length is first shown in mm, then redone in inches below when Unit is 1.
    ShowLength(0);
    NEditA->CTTitle->setText(TamsaBasic::STAskLenghtText);
    NEditA->CTUnit->setText(QStringLiteral("(en pouces)"));
    NEditA->TextAlignment = 2;
    NEditA->Layout = 1;
    NEditA->TextFieldWidth = 90;
    NEditA->PaintRect = false;
    NEditA->Resize();
    // Resize sets the control's width from its texts, so it can only be centred afterwards.
    NEditA->move(centredIn(width(), NEditA->width()), 168);

    CBPortrait->setText(TamsaBasic::CBOrientationPortrait);
    CBLandscape->setText(TamsaBasic::CBOrientationLandscape);
    // Orientation 1 is portrait, and any other value checks landscape.
    CBPortrait->setChecked(Orientation == 1);
    CBLandscape->setChecked(Orientation != 1);

    AutoLangModule::SetPrefsLangage();
    setWindowTitle(TamsaBasic::PrefsDlgTitle);
    GBScaling->setTitle(TamsaBasic::GBScalingCaption);
    NEditA->CTTitle->setText(TamsaBasic::STAskLenghtText);
    STLangage->setText(TamsaBasic::STLangageText);

    // Unit 0 is millimetres and 1 is inches. Any other value keeps the mm display from ShowLength
    // and leaves the radio buttons as they were.
    if (Unit == 0) {
        NEditA->CTUnit->setText(TamsaBasic::InMMUnits);
        RBmm->setText(TamsaBasic::MMUnits);
        RBmm->setChecked(true);
        RBInch->setChecked(false);
    } else if (Unit == 1) {
        ShowLength(1);
        RBInch->setText(TamsaBasic::InchesUnits);
        RBInch->setChecked(true);
        RBmm->setChecked(false);
    }

    for (QWidget* c : {static_cast<QWidget*>(STOrientation), static_cast<QWidget*>(CBPortrait),
                       static_cast<QWidget*>(CBLandscape)})
        c->hide();

    // The language block is centred in the space left of the picture. Example: picture at 376 and
    // combo width 120 give a left of 128.
    const int picture = ImageWell1->x();
    PPLangage->resize(120, PPLangage->height());
    STLangage->move(centredIn(picture, STLangage->width()), STLangage->y());
    PPLangage->move(centredIn(picture, 120), PPLangage->y());
    // Each check box sits 5 pixels below the control above it.
    CBUpdAtStart->move(centredIn(picture, CBUpdAtStart->width()), PPLangage->y() + PPLangage->height() + 5);
    CBUpdAtStart->show();
    CBShowDrawer->move(centredIn(picture, CBShowDrawer->width()), CBUpdAtStart->y() + CBUpdAtStart->height() + 5);

    for (QWidget* c : {static_cast<QWidget*>(PBOrgRecentsFiles), static_cast<QWidget*>(PBOk),
                       static_cast<QWidget*>(PBCancel), static_cast<QWidget*>(PPLangage)})
        c->resize(c->width(), 20);
    // The recent-files button is shown only when there is at least one collection.
    PBOrgRecentsFiles->setVisible(!TamsaNotes::ACollection.isEmpty());
    // Counting restarts, so OK sees only the edits made after this Init.
    FieldChanges = 0;
}

void PrefsDlg::ShowLength(qint32 unit)
{
    // Longueur is in millimetres and inches divide it by 25.4. Example: Longueur 100 shows as 3.94
    // inches, and the 50 and 200 mm limits become about 1.97 and 7.87.
    const double per = unit == 1 ? kMMPerInch : 1;
    EditNum* field = NEditA->EF;
    field->Value = Longueur / per;
    field->MinValue = 50 / per;
    field->MaxValue = 200 / per;
    field->formatStr = unit == 1 ? QStringLiteral("###.00") : QStringLiteral("###.0");
    // InitField writes the value with checking off, so the counter is untouched, and then turns
    // checking back on.
    field->InitField();
    NEditA->CTUnit->setText(unit == 1 ? TamsaBasic::InInchesUnits : TamsaBasic::InMMUnits);
    FieldChanges = 0;
}

void PrefsDlg::SelectUnit()
{
    // Any state other than mm checked counts as inches.
    Unit = RBmm->isChecked() ? 0 : 1;
    ShowLength(Unit);
}

void PrefsDlg::RBInch_Action()
{
    // Each radio button sets the other to its opposite before the length is redrawn in the chosen
    // unit.
    RBmm->setChecked(!RBInch->isChecked());
    SelectUnit();
}

void PrefsDlg::RBmm_Action()
{
    RBInch->setChecked(!RBmm->isChecked());
    SelectUnit();
}

void PrefsDlg::PBOk_Action()
{
    Ok = true;
    // An untouched field leaves the length as it was, in either unit.
    if (FieldChanges > 0) {
        if (Unit == 0)
            Longueur = NEditA->EF->Value;
        else if (Unit == 1)
            Longueur = NEditA->EF->Value * kMMPerInch;
    }
    hide();
}

void PrefsDlg::PBCancel_Action()
{
    Ok = false;
    hide();
}

void PrefsDlg::PPLangage_Change()
{
    // Nothing happens while FillingLangage is set or when no row is chosen.
    if (FillingLangage || PPLangage->currentIndex() < 0)
        return;
    const int row = PPLangage->currentIndex();
    AutoLangModule::Automatic = row == 0;
    // Row 0 means automatic and takes the language from AutoLangModule; row n picks language n -
    // 1.
    TamsaBasic::Langage = row == 0 ? AutoLangModule::Val(AutoLangModule::kAutoLangage()) : row - 1;
    FixeLangage();
}

void PrefsDlg::FixeLangage()
{
    TamsaBasic::SetLangage();
    // Relabelling the main window's new record brings that window forward: the dialog comes
    // back in front.
    if (isVisible()) {
        raise();
        activateWindow();
    }
    setWindowTitle(TamsaBasic::PrefsDlgTitle);
    GBScaling->setTitle(TamsaBasic::GBScalingCaption);
    NEditA->CTTitle->setText(TamsaBasic::STAskLenghtText);
    STLangage->setText(TamsaBasic::STLangageText);
    RBmm->setText(TamsaBasic::MMUnits);
    RBInch->setText(TamsaBasic::InchesUnits);
    AutoLangModule::SetPrefsLangage();
    STOrientation->setText(TamsaBasic::STOrientationText);
    CBPortrait->setText(TamsaBasic::CBOrientationPortrait);
    CBLandscape->setText(TamsaBasic::CBOrientationLandscape);
}

void PrefsDlg::CBPortrait_Action()
{
    // Orientation 1 is portrait and 2 is landscape; the two boxes work as a pair, each set to the
    // opposite of the other.
    Orientation = CBPortrait->isChecked() ? 1 : 2;
    CBLandscape->setChecked(!CBPortrait->isChecked());
}

void PrefsDlg::CBLandscape_Action()
{
    Orientation = CBLandscape->isChecked() ? 2 : 1;
    CBPortrait->setChecked(!CBLandscape->isChecked());
}

void PrefsDlg::PBOrgRecentsFiles_Action()
{
    ModMenuRecents::RefreshCount();
    const qsizetype collections = TamsaNotes::ACollection.size();
    // The list is grown with -1 to one entry per collection, so size 1 with 3 collections becomes
    // x, -1, -1. The organiser gets a copy cut to that count.
    if (NotebookIndex.size() < collections)
        NotebookIndex.resize(collections, -1);
    WinRecents& organiser = winRecents();
    organiser.NotebookIndex = NotebookIndex.mid(0, collections);
    organiser.WResize();
    modal().ShowModal(&organiser);
    // Only an accepted organiser writes its order back, entry by entry, up to the shorter of the
    // two lengths.
    if (!organiser.IsOk)
        return;
    for (qsizetype i = 0; i < collections && i < organiser.NotebookIndex.size(); ++i)
        NotebookIndex[i] = organiser.NotebookIndex[i];
}

void PrefsDlg::CallValueChange(qint32 EditID)
{
    // Only field 1, the length, is counted.
    if (EditID == 1)
        ++FieldChanges;
}

void RefillRecordsList()
{
    MW& w = mw();
    TListBox* list = w.LB1;
    // Nothing is done when there is no record or the list is empty.
    if (w.MyRecord.isEmpty() || list->ListCount() == 0)
        return;
    QSet<qint32> listed;
    for (qint32 row = 0; row < list->ListCount(); ++row)
        listed.insert(list->RowTag(row));
    // Fill reloads the record, and only rows whose tags were listed before are kept. Rows are
    // removed from the end so the earlier row numbers stay valid.
    list->Fill(w.MyRecord);
    for (qint32 row = list->ListCount() - 1; row >= 0; --row)
        if (!listed.contains(list->RowTag(row)))
            list->RemoveRow(row);
}

namespace {

// Its texts, and its layout without the calibration unless the paper is scaled.
void made(PrefsDlg& prefs)
{
    TamsaBasic::Relabel(prefs);
    const QList<QWidget*> calibration{prefs.GBScaling, prefs.NEditA, prefs.RBInch, prefs.RBmm, prefs.Line1};
    for (QWidget* c : calibration)
        c->setVisible(TamsaBasic::PaperScaling);
    if (!TamsaBasic::PaperScaling) {
        // Without calibration the buttons move up to 155 and the dialog ends 20 pixels below them,
        // which is 195 high for 20-pixel buttons.
        prefs.PBOk->move(prefs.PBOk->x(), 155);
        prefs.PBCancel->move(prefs.PBCancel->x(), prefs.PBOk->y());
        prefs.resize(prefs.width(), prefs.PBOk->y() + prefs.PBOk->height() + 20);
    }
}

OneWindow<PrefsDlg> g_prefs(made);

} // namespace

PrefsDlg& prefsDlg()
{
    return g_prefs.Get();
}

PrefsDlg* prefsDlgIfMade()
{
    return g_prefs.IfMade();
}

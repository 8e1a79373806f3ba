#pragma once

#include <QList>
#include <QWidget>

class Label;
class QTreeWidget;
class TRecord;

// The list of the records the last search found, beside the main window; not modal. Its close
// box discards it: the accessor makes a new one at the next reference.
class WindowSearchResults : public QWidget {
    Q_OBJECT
public:
    WindowSearchResults();
    ~WindowSearchResults() override;

    // Controls. A row's column-0 data (Qt::UserRole) is the record's index in MW.MyRecord.
    QTreeWidget* LBSearch = nullptr;
    Label* STHelp = nullptr;

    bool LBSearch_CellClick(qint32 row, qint32 column);
    void Event_Resized();
    void Event_Resizing();
    void Event_Restore();
    void Event_Activate();
    void Event_Open();
    bool Event_CancelClose();
    void Event_Close();
    // Lays the two controls out for the window's size.
    void Rescale();

    // The rows, in this order, each a subject with its record index; sorted by subject, equal
    // subjects in the order given.
    void SetRows(const QList<qint32>& indices, const QList<TRecord>& records);
    // Selects the first row of that record, if any, and brings it into view.
    void SelectRecord(qint32 index);
    // Hidden, empty.
    void Forget();

    static constexpr int kTagRole = Qt::UserRole;

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The results window, made hidden at the first reference after start or after a close.
WindowSearchResults& windowSearchResults();
// The results window when one exists; never makes one.
WindowSearchResults* existingSearchResults();
// The help text under the list, in the language the find dialog's texts were last set in.
QString& SearchResultsHelp();

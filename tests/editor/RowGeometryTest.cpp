#include "editor/RecordAreaFixture.h"

#include <functional>

namespace {
class RowGeometry : public RecordArea {};
} // namespace

// Each kind placed at y = 100 with the template sizes: its controls, their rectangles, the
// band height it stores, and the next band 31 below y.
TEST_F(RowGeometry, DocumentUrlAndPasswordRows)
{
    const QPair<QString, QString> two[] = {{"a", "A"}, {"b", "B"}};
    Show({"n"}, {two[0], two[1]}, {two[0], two[1]}, {two[0], two[1]});
    MW& m = mw();
    const int x = m.RecordLeft;
    const QPoint pathAt = m.nStrPath[0]->pos();
    struct Kind {
        const char* name;
        std::function<void()> place;
        QList<QWidget*> controls;
        QList<QRect> rects;
        const qint32* height;
        QWidget* next; // the same control one row down
    };
    const QRect label(x + 3, 104, 100, 22), field(x + 109, 104, 218, 22), button(x + 330, 103, 25, 25),
        plus(x + 358, 105, 18, 20), minus(x + 379, 105, 18, 20);
    const Kind kinds[] = {
        {"document", [&] { m.SetDocLocation(0, 400, 100, x); },
         {m.nBBIDoc[0], m.nEFDoc[0], m.nBBLDoc[0], m.nBBPDoc[0], m.nBBMDoc[0]},
         {{x + 3, 104, 26, 22}, {x + 32, 104, 295, 22}, button, plus, minus}, &m.HeightDoc, m.nBBLDoc[1]},
        {"url", [&] { m.SetUrlLocation(0, 400, 100, x, 100); },
         {m.nEFUrlId[0], m.nEFUrl[0], m.nBBWUrl[0], m.nBBPUrl[0], m.nBBMUrl[0]},
         {label, field, button, plus, minus}, &m.HeightUrl, m.nBBWUrl[1]},
        {"password", [&] { m.SetPswLocation(0, 400, 100, x, 100); },
         {m.nEFPswId[0], m.nEFPsw[0], m.nBBCPsw[0], m.nBBPPsw[0], m.nBBMPsw[0]},
         {label, field, button, plus, minus}, &m.HeightPsw, m.nBBCPsw[1]},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        m.SetRecordLocation();
        // Stacked: consecutive bands 28 apart.
        EXPECT_EQ(k.next->y() - k.controls[2]->y(), 28);
        k.place();
        for (qsizetype c = 0; c < k.controls.size(); ++c)
            EXPECT_EQ(k.controls[c]->geometry(), k.rects[c]) << c;
        EXPECT_EQ(*k.height, 25);
    }
    // The path label is never placed; the dates begin Spacing below the last band.
    EXPECT_EQ(m.nStrPath[0]->pos(), pathAt);
    m.SetRecordLocation();
    EXPECT_EQ(m.nEFDoc[0]->y() - 1, m.nEFNote[0]->y() + 300 + 3);
    EXPECT_EQ(m.nEFUrlId[0]->y() - m.nEFDoc[1]->y(), 28);
    EXPECT_EQ(m.nEFPswId[0]->y() - m.nEFUrl[1]->y(), 28);
    EXPECT_EQ(m.STDateC->y(), m.nBBCPsw[1]->y() + 25 + 3);
}

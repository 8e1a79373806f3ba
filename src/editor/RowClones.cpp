/*
 * Builds hidden copies of row-control templates so the record area can add rows at run time. The
 * shared cloneBase copies the parent, name, geometry, font, palette and focus policy. Each
 * overload then adds what its class needs: line mode and alignment, alignment only, the icon, or
 * the text and alignment. The template is only read.
 */
#include "editor/RowClones.h"

#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "mainwindow/Controls.h"

namespace {
template <typename T>
T* cloneBase(const T* tmpl)
{
    // The clone gets the template's parent so it lands in the same widget; it stays hidden until
    // the row's show step calls show on it.
    auto* c = new T(tmpl->parentWidget());
    c->setObjectName(tmpl->objectName());
    c->setGeometry(tmpl->geometry());
    c->setFont(tmpl->font());
    c->setPalette(tmpl->palette());
    c->setFocusPolicy(tmpl->focusPolicy());
    c->setVisible(false);
    return c;
}
} // namespace

TEditField* CloneOf(const TEditField* tmpl)
{
    TEditField* c = cloneBase(tmpl);
    // Multiline is set before any text arrives, so the clone wraps and scrolls like its template
    // from the start.
    c->SetMultiline(tmpl->Multiline());
    c->SetAlignment(tmpl->Alignment());
    return c;
}

TEditPsw* CloneOf(const TEditPsw* tmpl)
{
    TEditPsw* c = cloneBase(tmpl);
    c->setAlignment(tmpl->alignment());
    return c;
}

BevelButton* CloneOf(const BevelButton* tmpl)
{
    BevelButton* c = cloneBase(tmpl);
    c->SetIcon(tmpl->Icon());
    return c;
}

Label* CloneOf(const Label* tmpl)
{
    Label* c = cloneBase(tmpl);
    c->setText(tmpl->text());
    c->setAlignment(tmpl->alignment());
    return c;
}

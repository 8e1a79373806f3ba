#pragma once

class BevelButton;
class Label;
class TEditField;
class TEditPsw;

// A fresh row control made from its template's design: same class, parent, place, size,
// font, alignment, colours, options and picture; hidden. The template itself is not changed.
TEditField* CloneOf(const TEditField* tmpl);
TEditPsw* CloneOf(const TEditPsw* tmpl);
BevelButton* CloneOf(const BevelButton* tmpl);
Label* CloneOf(const Label* tmpl);

/*
 * Moves a value between its plain and hidden forms through CryptModule, with Hidden recording
 * which form Str holds.
 */
#include "records/TPsw.h"

#include "records/CryptModule.h"

void TPsw::HidePsw()
{
    if (Hidden)
        return;
    CryptModule::HidePsw(Str);
    Hidden = true;
}

void TPsw::ShowPsw()
{
    if (!Hidden)
        return;
    CryptModule::ShowPsw(Str);
    Hidden = false;
}

void TPsw::Set(const TPsw& other)
{
    Hidden = other.Hidden;
    Str = other.Str;
}

void TPsw::SetHidden(const QByteArray& plain)
{
    Str = plain;
    // Cleared first, or HidePsw would return early and leave the new plain bytes unhidden.
    Hidden = false;
    HidePsw();
}

void TPsw::Clear()
{
    Str.clear();
    Hidden = false;
}

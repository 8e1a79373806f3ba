#pragma once

// The maker's addresses and names, shown by the About box and used for the help's web copy.
namespace Maker {
inline constexpr char16_t SiteRoot[] = u"https://zephlorium.orvandelle.org";
inline constexpr char16_t MailAddress[] = u"mailto:contact@orvandelle.org";
inline constexpr char16_t ContactName[] = u"Orvandelle";
inline constexpr char16_t Copyright[] = u"© 2008-2026 Orvandelle";
} // namespace Maker

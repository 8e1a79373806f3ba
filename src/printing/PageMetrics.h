#pragma once

// Fills the page metrics of the application object from its page setup while printing may go
// ahead, else from the fallback of a 72 dpi page of 559 by 783 points; heights and widths are
// exchanged for App.Orientation other than 1 (the fallback's for 2 only). The page setup is
// only read.
void SetPageMetrics();

#pragma once

namespace SparkleModule {
inline bool CheckAtStart = false;
inline bool AfficheSiUpToDate = false;
// The update check asked for by the user.
void VerifieMiseAJour();
// Loads the update back end at start (it comes with the update check: nothing yet).
void InitSparkle();
} // namespace SparkleModule

#pragma once

namespace SparkleModule {
inline bool CheckAtStart = false;
inline bool AfficheSiUpToDate = false;
// The update check asked for by the user.
void VerifieMiseAJour();
} // namespace SparkleModule

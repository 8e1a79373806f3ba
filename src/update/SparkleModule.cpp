#include "update/SparkleModule.h"

namespace SparkleModule {
void VerifieMiseAJour() {}
void InitSparkle() {}
} // namespace SparkleModule

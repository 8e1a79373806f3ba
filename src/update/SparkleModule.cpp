#include "update/SparkleModule.h"

namespace SparkleModule {
void VerifieMiseAJour() {}
} // namespace SparkleModule

#pragma once
// The editors' question before a save replaces a record file that changed
// on disk since it was loaded: a warning box, Oui or Non, Non by default.
#include "offline/data/record_saving.h"

class QWidget;

namespace vorkan::offline {

OverwriteQuestion askBeforeOverwrite(QWidget* parent);

}  // namespace vorkan::offline

#pragma once
#include "store/server_store.h"

namespace vorkan::demo {

// Item, NPC, spell and shop records of the demo server, into its existing
// Items, npcs, spells and shops folders. Some numbers are left without a
// file and some records are blank, as on a server being built, and a few
// numbers name nothing, for the data check to find (listed in the README).
Status writeDemoRecords(ServerStore& store);

}  // namespace vorkan::demo

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "fixtures.h"

// The sync of a full list with an address book on a real Radicale on loopback (started here,
// stopped at the end of the run), beside vdirsyncer doing the same work against the same
// server in the same run: the first sync of the list into an empty book, and a sync where
// nothing changed. The requests of each are counted from the server's log and printed after
// the table. Nothing is registered when Radicale or vdirsyncer cannot be started.
void registerSync(const ListWorkload &full, BenchTable &table);
// Stops what registerSync() started; called once the run is reported.
void finishSync();

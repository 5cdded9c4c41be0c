// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "benchtable.h"
#include "filelayer.h"
#include "fixtures.h"

// File > Export as vCard / CSV and Import as whole commands, as Main runs them: read the list,
// make the file, write it under the folder's lock; read the contact file, then under the lock
// read the list, fit the contacts in, write it and keep the replaced bytes as an earlier
// version. The list's contact exports must be written beside it first (vcardFile(),
// csvFile()); the import reads them.
void registerContactCommands(const ListWorkload &w, const FileLayerBenches &files,
                             BenchTable &table);

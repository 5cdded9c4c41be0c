// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/listdocument.h"

#include <QString>

#include <cstdint>

// The lists the benchmarks work on. Made from a fixed seed, so every run measures the same
// bytes.
namespace workloads {

// Every slot filled: 50 people with all eight fields and all 50 aliases, each text 10 to 40
// characters of names and words, a few of them with letters outside ASCII.
ListDocument fullList(std::uint32_t seed);

// A full list whose descriptions are long enough for the file to be about `fileBytes` long.
ListDocument longTextList(std::uint32_t seed, qint64 fileBytes);

// Registry entry `slot` (1 to 100) of the registry workload: "list001" and so on.
QString registeredName(int slot);

} // namespace workloads

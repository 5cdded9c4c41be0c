// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QString>

namespace cli {

// A failure in the command line's words. The kinds the core leaves to the interface are told
// in whole sentences that fit a terminal (the window's name its controls); every other failure
// is told by its reason.
QString failureMessage(const Failure &failure);

} // namespace cli

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/result.h"

#include <QString>

// A failure in the window's words. The kinds that the core leaves to the interface are worded
// here, with the controls that mend them; every other failure is told by its reason.
QString failureText(const Failure &failure);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lists/listcommands.h"

#include <QDir>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Start-up policy: once the watched window has painted for the first time, the temporary files
// that saves killed in an earlier session left in the working folder are removed, under the
// folder's lock. Queued after the paint, so that nothing of it delays the first frame.
class SweepAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [] { listcommands::sweepFolder(QDir::currentPath()); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_painted = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sync/syncwindow.h"

#include "storage/countedtext.h"
#include "storage/messagetext.h"
#include "sync/passwordstore.h"
#include "sync/synctask.h"
#include "ui/common/twips.h"
#include "ui/common/wholetextdelegate.h"
#include "ui/common/windowlook.h"
#include "ui/sync/synccontroller.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pairs one list with an address book on a server and starts its syncs. The path runs from the
// account boxes through findBooks, which fills the drop-down, to syncNow, which stores the pairing
// and hands it to the controller; the controller's signals then drive the buttons, the bar and the
// state line. showPairing reloads the widgets from the stored pairing and rewrites the state line,
// so a method with a sentence of its own shows it after that call. A certificate moves from
// m_offered to m_trusted, and from there into the next search and the next pairing stored.
constexpr int hrefRole = Qt::UserRole;

// Plain text format makes markup in a list name or a server's message appear as typed characters
// instead of being rendered.
QLabel *wrappedLabel(QWidget *parent, const char *name) {
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// The whole address of a book at `href` on the server the user typed.
QString bookUrlOf(const QString &server, const QString &href) {
    QUrl url(server);
    url.setUserInfo(QString());
    url.setPath(QString());
    url.setQuery(QString());
    url.setFragment(QString());
    return url.toString(QUrl::FullyEncoded) + href;
}

} // namespace

SyncWindow::SyncWindow(const QString &listPath, SyncController *controller, QWidget *parent)
    : QWidget(parent)
    , m_controller(controller) {
    setupSecondaryWindow(this,
                         {"frmSync", tr("Sync with Address Book"), 2400, 2400, 7200, 7800, true});
    const QFileInfo info(listPath);
    // The canonical path is what pairings are looked up by, so a link or a relative spelling of
    // the same file finds the same pairing. Empty means that no list is there, which pairing and
    // syncNow test for. The name shown to the user stays the one in the path as given.
    m_listPath = info.exists() ? info.canonicalFilePath() : QString();
    m_shownList = info.fileName();

    auto *lblList = wrappedLabel(this, "lblList");
    lblList->setText(m_listPath.isEmpty()
                         ? tr("No list is loaded: load the list to sync first.")
                         : tr("The list %1, with an address book on a server.").arg(m_shownList));

    auto *form = new QFormLayout;
    // Each call appends one row to the form, so the order of the calls is the order on screen.
    auto addBox = [&](const char *labelName, const QString &caption, const char *boxName) {
        auto *label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(labelName));
        auto *box = new QLineEdit(this);
        box->setObjectName(QLatin1String(boxName));
        label->setBuddy(box);
        form->addRow(label, box);
        return box;
    };
    m_txtServer = addBox("lblServer", tr("Server"), "txtServer");
    m_txtServer->setPlaceholderText(QStringLiteral("https://dav.example.org"));
    m_txtUser = addBox("lblUser", tr("User name"), "txtUser");
    m_txtPassword = addBox("lblPassword", tr("Password"), "txtPassword");
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_chkRemember = new QCheckBox(tr("&Remember password"), this);
    m_chkRemember->setObjectName(QStringLiteral("chkRemember"));
    form->addRow(QString(), m_chkRemember);
    m_lblWarning = wrappedLabel(this, "lblWarning");
    m_lblWarning->setText(tr("With http:// the password crosses the network in the clear: "
                             "anyone on the way can read it."));
    m_lblWarning->setVisible(false);
    form->addRow(m_lblWarning);

    m_cmdFindBooks = button(this, "cmdFindBooks", tr("&Find Address Books"));
    auto *lblBook = new QLabel(tr("Address book"), this);
    lblBook->setObjectName(QStringLiteral("lblBook"));
    m_cmbBook = new QComboBox(this);
    m_cmbBook->setObjectName(QStringLiteral("cmbBook"));
    lblBook->setBuddy(m_cmbBook);
    form->addRow(QString(), m_cmdFindBooks);
    form->addRow(lblBook, m_cmbBook);

    m_lblCertificate = wrappedLabel(this, "lblCertificate");
    m_lblCertificate->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_cmdTrust = button(this, "cmdTrust", tr("&Trust Certificate"));
    // Both stay hidden until showFailure receives a TLS failure that carries a certificate.
    m_lblCertificate->setVisible(false);
    m_cmdTrust->setVisible(false);

    m_cmdSyncNow = button(this, "cmdSyncNow", tr("Sync &Now"));
    m_cmdStopSync = button(this, "cmdStopSync", tr("&Stop"));
    m_cmdUnpair = button(this, "cmdUnpair", tr("Forget Pairin&g"));
    m_pbSync = new QProgressBar(this);
    m_pbSync->setObjectName(QStringLiteral("pbSync"));
    // A range of 0 to 1 at value 0 draws an empty, resting bar; 0 to 0 would draw a moving one.
    m_pbSync->setRange(0, 1);
    m_pbSync->setValue(0);
    m_pbSync->setTextVisible(false);
    m_lblState = wrappedLabel(this, "lblState");
    m_lblPasswordNote = wrappedLabel(this, "lblPasswordNote");
    m_lblPasswordNote->setVisible(false);
    m_lblLastSync = wrappedLabel(this, "lblLastSync");

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdSyncNow);
    buttons->addWidget(m_cmdStopSync);
    buttons->addStretch(1);
    buttons->addWidget(m_cmdUnpair);

    auto *layout = new QVBoxLayout(this);
    const int margin = twips::toPixels(120);
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->addWidget(lblList);
    layout->addLayout(form);
    layout->addWidget(m_lblCertificate);
    layout->addWidget(m_cmdTrust, 0, Qt::AlignLeft);
    layout->addLayout(buttons);
    layout->addWidget(m_pbSync);
    layout->addWidget(m_lblState);
    layout->addWidget(m_lblPasswordNote);
    layout->addWidget(m_lblLastSync);
    layout->addStretch(1);

    // Room for accented capitals and descenders in every line of text.
    const int line = WholeTextDelegate::rowHeight(font());
    // Runs after the labels and boxes are created, because findChildren returns only the children
    // that exist at this moment. One added further down would miss its minimum height.
    for (QLabel *label : findChildren<QLabel *>())
        label->setMinimumHeight(line);
    for (QLineEdit *box : findChildren<QLineEdit *>())
        box->setMinimumHeight(line + twips::toPixels(60));

    connect(m_txtServer, &QLineEdit::textChanged, this, &SyncWindow::updateServerWarning);
    connect(m_cmdFindBooks, &QPushButton::clicked, this, &SyncWindow::findBooks);
    connect(m_cmdSyncNow, &QPushButton::clicked, this, &SyncWindow::syncNow);
    // Stop goes straight to the controller. How the sync ended comes back through syncFinished,
    // which has a sentence for a stopped one.
    connect(m_cmdStopSync, &QPushButton::clicked, m_controller, &SyncController::stop);
    connect(m_cmdUnpair, &QPushButton::clicked, this, &SyncWindow::forgetPairing);
    connect(m_cmdTrust, &QPushButton::clicked, this, &SyncWindow::trustCertificate);
    // Only the user's own untick deletes: showing a pairing sets the box without a click.
    connect(m_chkRemember, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked)
            forgetStoredPassword();
    });
    // The window follows the controller's signals and not its own button, so the bar and the
    // buttons are also right for a sync that was started elsewhere.
    connect(m_controller, &SyncController::started, this, &SyncWindow::syncStarted);
    connect(m_controller, &SyncController::progress, this, &SyncWindow::syncProgress);
    connect(m_controller, &SyncController::finished, this, &SyncWindow::syncFinished);

    showPairing();
    // A sync may already be running when the window is created. Its started signal has passed by
    // then, so the buttons take their state from the controller.
    setBusy(m_controller->running());
}

std::optional<Pairing> SyncWindow::pairing() const {
    if (m_listPath.isEmpty())
        return std::nullopt;
    // Read anew on each call, so the answer reflects what is stored now. A failed read and a list
    // without a pairing both come out as nullopt, and callers cannot tell them apart.
    const Result<std::optional<Pairing>> found =
        SyncPairings(m_controller->configRoot()).forList(m_listPath);
    return found ? *found : std::nullopt;
}

// Uses the trimmed text the boxes hold at this moment. forgetStoredPassword builds its key from
// the same trimmed values, which is how it reaches the entry syncNow wrote.
QString SyncWindow::passwordKey() const {
    return passwordstore::keyOf(m_txtServer->text().trimmed(), m_txtUser->text().trimmed());
}

// With a pairing, the stored values overwrite whatever stands in the boxes and the drop-down is
// left with that one book. Without one, the boxes stay as they are. The state line is replaced in
// both cases, with an empty text when there is nothing to tell; syncNow relies on that to add a
// sentence of its own.
void SyncWindow::showPairing() {
    const std::optional<Pairing> paired = pairing();
    QStringList notes;
    if (paired) {
        m_txtServer->setText(paired->server);
        m_txtUser->setText(paired->user);
        m_cmbBook->clear();
        // The book's whole address travels as the item's data, which Qt keeps under Qt::UserRole;
        // syncNow reads it from there.
        m_cmbBook->addItem(paired->bookName, paired->bookUrl);
        if (!paired->pinnedCertificate.isEmpty())
            m_trusted = QSslCertificate(paired->pinnedCertificate, QSsl::Pem);
        // Must come after the server and user boxes are set, since passwordKey reads both of them.
        m_txtPassword->setText(m_controller->sessionPassword(passwordKey()));
        notes << tr("%1 is paired with “%2” on %3.")
                     .arg(m_shownList, paired->bookName, QUrl(paired->bookUrl).host());
        m_lblLastSync->setText(lastSyncText(*paired));
    } else {
        m_lblLastSync->setText(QString());
        const Result<QList<Pairing>> lost = SyncPairings(m_controller->configRoot()).lost();
        if (lost) {
            // Each lost pairing adds a sentence with its own path; when the lookup fails, none is
            // added.
            for (const Pairing &gone : *lost)
                notes << tr("%1 was moved or renamed since it was paired with “%2”: it is no "
                            "longer paired.")
                             .arg(shownPath(gone.listPath), gone.bookName);
        }
    }
    showState(notes.join(u' '));
    // Needed although textChanged is connected: setText emits nothing when the text is unchanged,
    // and without a pairing the server box is not set at all.
    updateServerWarning();
}

void SyncWindow::updateServerWarning() {
    m_lblWarning->setVisible(
        m_txtServer->text().trimmed().startsWith(QLatin1String("http://"), Qt::CaseInsensitive));
}

void SyncWindow::showState(const QString &text) {
    m_lblState->setText(text);
}

// Stop stays enabled, as Forget Pairing does when there is none: pressed then, they do
// nothing, and every button stays within reach of Tab.
void SyncWindow::setBusy(bool busy) {
    m_cmdSyncNow->setEnabled(!busy);
    m_cmdFindBooks->setEnabled(!busy);
    m_cmdUnpair->setEnabled(!busy);
}

void SyncWindow::showFailure(const DavFailure &failure) {
    showState(failure.message);
    // Only a TLS failure that brought a certificate leads to an offer; other failures show their
    // message alone. The certificate waits in m_offered, apart from m_trusted, so showing it does
    // not yet trust it.
    if (failure.kind == DavFailureKind::Tls && !failure.certificate.isNull()) {
        m_offered = failure.certificate;
        m_lblCertificate->setText(
            tr("The server showed a certificate this computer does not trust. Its SHA-256 "
               "fingerprint is %1. Trust it only if it is the fingerprint of your server.")
                .arg(failure.fingerprint));
        m_lblCertificate->setVisible(true);
        m_cmdTrust->setVisible(true);
    }
}

// Changes this window's state only and retries nothing. The certificate is used when the user
// searches again, and is stored when syncNow saves the pairing.
void SyncWindow::trustCertificate() {
    m_trusted = m_offered;
    m_lblCertificate->setVisible(false);
    m_cmdTrust->setVisible(false);
    showState(tr("The certificate with the fingerprint %1 is trusted for this pairing only.")
                  .arg(DavClient::fingerprint(m_trusted)));
}

void SyncWindow::findBooks() {
    const QUrl server(m_txtServer->text().trimmed());
    const QString scheme = server.scheme().toLower();
    if (!server.isValid() || server.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http"))) {
        showState(tr("Type the server's address, beginning with https:// (or http://)."));
        return;
    }
    DavAccount account;
    account.server = server;
    account.user = m_txtUser->text().trimmed();
    account.password = m_txtPassword->text();
    account.pinnedCertificate = m_trusted;
    m_finder = std::make_unique<DavClient>();
    m_finder->setAccount(account);
    m_cmdFindBooks->setEnabled(false);
    showState(tr("Looking for address books on %1…").arg(server.host()));
    m_finder->findAddressBooks([this](DavResult<QList<AddressBook>> found) {
        // A sync may have started during the search. The button then stays disabled until
        // syncFinished calls setBusy(false).
        m_cmdFindBooks->setEnabled(!m_controller->running());
        // A failed search returns before the drop-down is cleared, so the books already in it can
        // still be chosen.
        if (!found) {
            showFailure(found.failure());
            return;
        }
        m_cmbBook->clear();
        // A book without a display name is listed by its href, so that it still has a text to be
        // chosen by.
        for (const AddressBook &book : found.value())
            m_cmbBook->addItem(book.displayName.isEmpty() ? book.href : book.displayName,
                               bookUrlOf(m_txtServer->text().trimmed(), book.href));
        const int books = static_cast<int>(found.value().size());
        showState(countedText("SyncWindow",
                              "Found %n address books. Choose the book, then press Sync Now.",
                              nullptr, books));
    });
}

// The checks come first, and each that fails leaves a sentence and returns before anything is
// stored. Then the pairing is saved if it changed, the password goes to the session and the secret
// store, and the sync itself starts last.
void SyncWindow::syncNow() {
    if (m_listPath.isEmpty()) {
        showState(tr("No list is loaded: load the list to sync first."));
        return;
    }
    if (!QFileInfo(m_listPath).isFile()) {
        // Moved, renamed or deleted since the window opened: nothing is paired or synced. The
        // window names the pairing that was lost, or else asks for the list.
        showPairing();
        if (m_lblState->text().isEmpty())
            showState(tr("No list is loaded: load the list to sync first."));
        return;
    }
    // The index is -1 while the drop-down is empty, as before the first search for an unpaired
    // list or after a search that found no books.
    if (m_cmbBook->currentIndex() < 0) {
        showState(tr("Press Find Address Books and choose a book first."));
        return;
    }
    const QString password = m_txtPassword->text();
    if (password.isEmpty()) {
        showState(tr("Type the password of the account."));
        m_txtPassword->setFocus();
        return;
    }
    Pairing wanted;
    wanted.listPath = m_listPath;
    wanted.server = m_txtServer->text().trimmed();
    wanted.user = m_txtUser->text().trimmed();
    wanted.bookUrl = m_cmbBook->currentData(hrefRole).toString();
    wanted.bookName = m_cmbBook->currentText();
    // PEM is the form showPairing parses again. With no trusted certificate the field stays empty,
    // which is what showPairing tests for.
    if (!m_trusted.isNull())
        wanted.pinnedCertificate = m_trusted.toPem();
    SyncPairings pairings(m_controller->configRoot());
    const std::optional<Pairing> before = pairing();
    // The write is skipped when the stored pairing equals the wanted one. No pairing, or one that
    // could not be read, counts as different.
    if (!before || !(*before == wanted)) {
        std::optional<Pairing> replaced;
        if (const Status paired = pairings.pair(wanted, &replaced); !paired) {
            showState(paired.error());
            return;
        }
        // The state of the book the list leaves goes with that pairing.
        if (replaced && replaced->bookUrl != wanted.bookUrl) {
            // Reached only when the book's address differs: the same book stored again with a new
            // user name or certificate keeps its sync state.
            if (const Status removed =
                    SyncStateStore(m_controller->stateRoot()).remove(replaced->bookUrl);
                !removed) {
                showState(removed.error());
                return;
            }
        }
    }
    // Read back from the store, so the sync runs on what was saved and not on the values gathered
    // above.
    const std::optional<Pairing> paired = pairing();
    if (!paired)
        return;
    const QString key = passwordKey();
    // Set whether or not the password is to be remembered: when the sync ends, showPairing refills
    // the password box from the session under this same key.
    m_controller->setSessionPassword(key, password);
    // The number ties a late answer of the secret store to its own press. If the answer for sync 1
    // arrives after sync 2 has started, 1 no longer equals m_syncsStarted and the note is not
    // shown beside the wrong sync.
    const int sync = ++m_syncsStarted;
    m_lblPasswordNote->clear();
    m_lblPasswordNote->setVisible(false);
    if (m_chkRemember->isChecked()) {
        // Where no secret store takes the password the sync goes on with it; the window says
        // so once, beside the sync's own sentence, for the sync it was typed for.
        QPointer<SyncWindow> window(this);
        // The answer may come after the window is destroyed. The QPointer is null by then, so the
        // callback returns without touching the window.
        passwordstore::write(key, password, [window, sync](bool stored) {
            if (stored || !window || window->m_syncsStarted != sync)
                return;
            window->m_lblPasswordNote->setText(
                tr("No secret store answered, so the password could not be remembered: it will "
                   "be asked for again in the next session."));
            window->m_lblPasswordNote->setVisible(true);
        });
    } else {
        // An unticked box also removes a password stored earlier for this account. The answer is
        // ignored here, whereas forgetStoredPassword reports it.
        passwordstore::remove(key, [](bool) {});
    }
    m_controller->sync(*paired, password);
}

void SyncWindow::forgetStoredPassword() {
    const QString server = m_txtServer->text().trimmed();
    const QString user = m_txtUser->text().trimmed();
    // Without both a server and a user there is no account to form a key from, so nothing is
    // deleted and passwordForgotten is not emitted.
    if (server.isEmpty() || user.isEmpty())
        return;
    QPointer<SyncWindow> window(this);
    // The user name is captured by value, so the sentence names the account that was unticked even
    // if the box has been edited before the answer comes.
    passwordstore::remove(passwordstore::keyOf(server, user), [window, user](bool removed) {
        if (!window)
            return;
        window->showState(
            removed ? tr("The password of %1 is no longer stored.").arg(user)
                    : tr("No secret store answered: a stored password of %1 may still be kept.")
                          .arg(user));
        // Emitted for either answer, so a listener must not take it to mean that the password is
        // gone.
        Q_EMIT window->passwordForgotten();
    });
}

void SyncWindow::askPassword(bool wrongPassword) {
    // The empty box also makes syncNow refuse to start until something is typed, so the rejected
    // password is not sent again by another press.
    m_txtPassword->clear();
    showState(wrongPassword
                  ? tr("The server did not accept the user name or password: type the password "
                       "again, then press Sync Now.")
                  : tr("Type the password of the account, then press Sync Now."));
    m_txtPassword->setFocus();
}

void SyncWindow::forgetPairing() {
    // There are three outcomes: an error, which is shown and ends the method; the pairing that was
    // removed; or an empty value when the list had none.
    const Result<std::optional<Pairing>> forgotten =
        SyncPairings(m_controller->configRoot()).forget(m_listPath);
    if (!forgotten) {
        showState(forgotten.error());
        return;
    }
    if (forgotten->has_value()) {
        // The store no longer holds the pairing at this point, so the book's address is taken from
        // the copy that forget returned.
        if (const Status removed =
                SyncStateStore(m_controller->stateRoot()).remove((*forgotten)->bookUrl);
            !removed) {
            showState(removed.error());
            return;
        }
    }
    // Cleared so that the next search or pairing does not carry over the certificate trusted for
    // the old one.
    m_trusted = QSslCertificate();
    // Runs before the closing sentence, which it would otherwise overwrite in the state line.
    showPairing();
    if (!forgotten->has_value())
        showState(tr("%1 is not paired with an address book.").arg(m_shownList));
    else
        showState(tr("%1 is no longer paired with “%2”: nothing changed in the list or on the "
                     "server.")
                      .arg(m_shownList, (*forgotten)->bookName));
}

void SyncWindow::syncStarted() {
    setBusy(true);
    // Equal ends make Qt draw a busy indicator, as no total is known before the first progress
    // signal.
    m_pbSync->setRange(0, 0);
    showState(tr("Syncing…"));
}

void SyncWindow::syncProgress(int done, int total, const QString &text) {
    // The range is set before the value because QProgressBar ignores a value outside its range. A
    // total of 0 brings back the busy indicator.
    m_pbSync->setRange(0, total);
    m_pbSync->setValue(done);
    showState(text);
}

void SyncWindow::syncFinished(bool wrongPassword) {
    setBusy(false);
    m_pbSync->setRange(0, 1);
    m_pbSync->setValue(0);
    const SyncResult &result = m_controller->result();
    // Refreshes the last sync line now that the sync has ended. The sentences below have to follow
    // it, since it rewrites the state line.
    showPairing();
    // The first case that applies decides the sentence: a wrong password, then a server failure,
    // then a failure in the outcome, then a stop. "Done." is left for a sync with none of these.
    if (wrongPassword) {
        askPassword(true);
        return;
    }
    if (result.failure) {
        showFailure(*result.failure);
        return;
    }
    if (!result.outcome.failure.isEmpty())
        showState(result.outcome.failure);
    else if (result.outcome.stopped)
        showState(tr("Stopped. The next sync finishes what this one began."));
    else
        showState(tr("Done."));
}

QString SyncWindow::lastSyncText(const Pairing &paired) const {
    const SyncStateStore store(m_controller->stateRoot());
    const QString format = tr("yyyy-MM-dd HH:mm", "date and time format, to the minute");
    const Result<std::optional<LastSync>> told = store.readLastSync(paired.bookUrl);
    if (!told || !told->has_value()) {
        // No end told (a state kept before the end was, or one that cannot be read): the time
        // of the state alone.
        const QFileInfo state(store.statePath(paired.bookUrl));
        return state.exists() ? tr("Last sync: %1.").arg(state.lastModified().toString(format))
                              : tr("Not synced yet.");
    }
    const LastSync &last = **told;
    // Turned into local time, as QFileInfo gives lastModified in local time too, so both forms of
    // the line read alike.
    const QString when = last.time.toLocalTime().toString(format);
    switch (last.end) {
    case LastSync::End::Synced: {
        const QStringList p = syncCountPhrases(last.counts);
        // The number of phrases picks the sentence. Any number but 4 is treated as five, so
        // syncCountPhrases must then return at least five, or p[4] would be out of range.
        if (p.size() == 4)
            return tr("Last sync on %1: %2, %3, %4, %5.").arg(when, p[0], p[1], p[2], p[3]);
        return tr("Last sync on %1: %2, %3, %4, %5, %6.").arg(when, p[0], p[1], p[2], p[3], p[4]);
    }
    case LastSync::End::Stopped:
        // partly separates an end that the next sync has to complete from one that came before any
        // change.
        return last.partly
                   ? tr("Last sync on %1: stopped part way; the next sync finishes it.").arg(when)
                   : tr("Last sync on %1: stopped before anything changed.").arg(when);
    case LastSync::End::Failed:
        return last.partly
                   ? tr("Last sync on %1: failed part way; the next sync finishes it.").arg(when)
                   : tr("Last sync on %1: failed; nothing changed in the list or on the server.")
                         .arg(when);
    }
    // An end that no case names gives an empty line.
    return QString();
}

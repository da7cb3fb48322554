/*
 * Keeps pending notifications in SQLite through short-lived prepared statements on a connection
 * borrowed from the store. Each public method prepares its statement, steps it and lets Statement
 * finalize it; any step that ends otherwise than expected goes to Impl::Fail, which throws with
 * SQLite's current message. The constructor creates the table first, and the other methods rely on
 * that. Replace alone spans several statements, so it opens and closes a transaction itself.
 */
#include "platform/notifications/NotificationTable.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/services/Timestamp.h"
#include "platform/store/SqliteStore.h"

namespace platform {

namespace {

// AUTOINCREMENT is what makes SQLite record the highest id in sqlite_sequence, which LastId reads;
// a plain integer key would forget an id once its row was deleted.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS pending_notifications ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " channel TEXT NOT NULL,"
    " title TEXT NOT NULL,"
    " body TEXT NOT NULL,"
    " due TEXT NOT NULL,"  // local time, "yyyy-MM-dd HH:mm:ss"
    " small_icon TEXT NOT NULL,"
    " large_icon TEXT NOT NULL,"
    " badge INTEGER"
    ")";

struct StatementDeleter {
    // Finalizing also happens while an exception unwinds, so a failed step leaves no statement
    // open on the shared connection.
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

// A NULL column reads as an empty string, as std::string must not be built from a null pointer.
std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text has to be fetched before its byte count, since fetching may convert the value and
    // change its length.
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

struct NotificationTable::Impl {
    std::filesystem::path path;
    sqlite3* db;

    // The connection remains the store's and is not closed here; the path is kept only for error
    // messages.
    explicit Impl(SqliteStore& store) : path(store.path()), db(store.connection()) {
        Run(Prepare(kCreateTable).get(), "create");
    }

    // The message is built before the exception unwinds, so a later finalize or rollback cannot
    // replace SQLite's reason.
    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("notification table in '{}': cannot {}: {}",
                                             path.string(), what, sqlite3_errmsg(db)));
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) Fail("prepare");
        return Statement(raw);
    }

    // For statements that return no rows: one step runs them to the end, and a returned row would
    // count as a failure too.
    void Run(sqlite3_stmt* statement, std::string_view what) const {
        if (sqlite3_step(statement) != SQLITE_DONE) Fail(what);
    }

    // SQLITE_TRANSIENT makes SQLite copy the text at once. Insert needs that, because the
    // formatted due time is a temporary that is gone before the statement runs.
    void BindText(sqlite3_stmt* statement, int index, const std::string& text) const {
        if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            Fail("bind");
        }
    }

    void Insert(const GameNotification& notification) const {
        Statement insert = Prepare(
            "INSERT INTO pending_notifications"
            " (id, channel, title, body, due, small_icon, large_icon, badge)"
            " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
        sqlite3_stmt* statement = insert.get();
        // The id is given explicitly, and SQLite raises the sequence to it when it is higher; an
        // id already in the table fails on the primary key.
        sqlite3_bind_int(statement, 1, notification.id.value_or(0));
        BindText(statement, 2, notification.group);
        BindText(statement, 3, notification.title);
        BindText(statement, 4, notification.body);
        BindText(statement, 5, FormatTimestamp(notification.deliveryTime));
        BindText(statement, 6, notification.smallIcon);
        BindText(statement, 7, notification.largeIcon);
        // A parameter left unbound is stored as NULL, which All reads back as no badge.
        if (notification.badgeNumber) sqlite3_bind_int(statement, 8, *notification.badgeNumber);
        Run(statement, "insert");
    }

    // SQLite ends the transaction by itself on some errors, such as a full disk; autocommit is
    // then on again and there is nothing to roll back. The result is ignored so that the first
    // error is the one reported.
    void Rollback() const noexcept {
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
};

NotificationTable::NotificationTable(SqliteStore& store) : impl_(std::make_unique<Impl>(store)) {}

NotificationTable::~NotificationTable() = default;

std::vector<GameNotification> NotificationTable::All() const {
    Statement select = impl_->Prepare(
        "SELECT id, channel, title, body, due, small_icon, large_icon, badge"
        " FROM pending_notifications ORDER BY id");
    std::vector<GameNotification> all;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        GameNotification notification;
        notification.id = sqlite3_column_int(row, 0);
        notification.group = ColumnText(row, 1);
        notification.title = ColumnText(row, 2);
        notification.body = ColumnText(row, 3);
        // A time that no longer reads (edited by hand) is due at once rather than never.
        notification.deliveryTime = ParseTimestamp(ColumnText(row, 4)).value_or(LocalDateTime{});
        notification.smallIcon = ColumnText(row, 5);
        notification.largeIcon = ColumnText(row, 6);
        if (sqlite3_column_type(row, 7) != SQLITE_NULL)
            notification.badgeNumber = sqlite3_column_int(row, 7);
        all.push_back(std::move(notification));
    }
    // The loop also stops on an error, so without this check a half-read table would pass for a
    // complete one.
    if (rc != SQLITE_DONE) impl_->Fail("read");
    return all;
}

// After storing id 7 and removing it, the rows give 0 but the sequence still gives 7, so the
// answer is 7.
int NotificationTable::LastId() const {
    // The sequence, and the rows themselves for a file whose sequence was edited away.
    Statement last = impl_->Prepare(
        "SELECT max(coalesce((SELECT seq FROM sqlite_sequence"
        " WHERE name = 'pending_notifications'), 0),"
        " coalesce((SELECT max(id) FROM pending_notifications), 0))");
    if (sqlite3_step(last.get()) != SQLITE_ROW) impl_->Fail("read");
    return sqlite3_column_int(last.get(), 0);
}

void NotificationTable::Insert(const GameNotification& notification) {
    impl_->Insert(notification);
}

// An id that is not in the table deletes no row and is not an error.
void NotificationTable::Remove(int id) {
    Statement remove = impl_->Prepare("DELETE FROM pending_notifications WHERE id = ?1");
    sqlite3_bind_int(remove.get(), 1, id);
    impl_->Run(remove.get(), "delete");
}

void NotificationTable::Replace(const std::vector<GameNotification>& notifications) {
    // Takes the write lock at once, so no change of the group waits for it half way.
    impl_->Run(impl_->Prepare("BEGIN IMMEDIATE").get(), "begin a transaction");
    // BEGIN stands outside the try: if it fails, no transaction of this call exists to be undone.
    try {
        impl_->Run(impl_->Prepare("DELETE FROM pending_notifications").get(), "delete");
        for (const GameNotification& notification : notifications) impl_->Insert(notification);
        // A COMMIT that fails can leave the transaction open, so it stays inside the try as well.
        impl_->Run(impl_->Prepare("COMMIT").get(), "commit");
    } catch (...) {
        impl_->Rollback();
        throw;
    }
}

}  // namespace platform

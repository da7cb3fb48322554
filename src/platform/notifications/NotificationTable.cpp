#include "platform/notifications/NotificationTable.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/services/Timestamp.h"

namespace platform {

namespace {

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
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

}  // namespace

struct NotificationTable::Impl {
    std::filesystem::path path;
    sqlite3* db = nullptr;

    explicit Impl(const std::filesystem::path& file) : path(file) {
        // No SQLITE_OPEN_CREATE: the saved-state store makes the file with its own mode.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close_v2(db);
            throw std::runtime_error(fmt::format("cannot open the notification table in '{}': {}",
                                                 path.string(), reason));
        }
        sqlite3_busy_timeout(db, 5000);
        try {
            Run(Prepare(kCreateTable).get(), "create");
        } catch (...) {
            sqlite3_close_v2(db);
            throw;
        }
    }
    ~Impl() { sqlite3_close_v2(db); }

    [[noreturn]] void Fail(std::string_view what) const {
        throw std::runtime_error(fmt::format("notification table in '{}': cannot {}: {}",
                                             path.string(), what, sqlite3_errmsg(db)));
    }

    Statement Prepare(const char* sql) const {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) Fail("prepare");
        return Statement(raw);
    }

    void Run(sqlite3_stmt* statement, std::string_view what) const {
        if (sqlite3_step(statement) != SQLITE_DONE) Fail(what);
    }

    void BindText(sqlite3_stmt* statement, int index, const std::string& text) const {
        if (sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                              SQLITE_TRANSIENT) != SQLITE_OK) {
            Fail("bind");
        }
    }
};

NotificationTable::NotificationTable(const std::filesystem::path& file)
    : impl_(std::make_unique<Impl>(file)) {}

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
    if (rc != SQLITE_DONE) impl_->Fail("read");
    return all;
}

int NotificationTable::Insert(const GameNotification& notification) {
    Statement insert = impl_->Prepare(
        "INSERT INTO pending_notifications"
        " (channel, title, body, due, small_icon, large_icon, badge)"
        " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    sqlite3_stmt* statement = insert.get();
    impl_->BindText(statement, 1, notification.group);
    impl_->BindText(statement, 2, notification.title);
    impl_->BindText(statement, 3, notification.body);
    impl_->BindText(statement, 4, FormatTimestamp(notification.deliveryTime));
    impl_->BindText(statement, 5, notification.smallIcon);
    impl_->BindText(statement, 6, notification.largeIcon);
    if (notification.badgeNumber) sqlite3_bind_int(statement, 7, *notification.badgeNumber);
    impl_->Run(statement, "insert");
    return static_cast<int>(sqlite3_last_insert_rowid(impl_->db));
}

void NotificationTable::Remove(int id) {
    Statement remove = impl_->Prepare("DELETE FROM pending_notifications WHERE id = ?1");
    sqlite3_bind_int(remove.get(), 1, id);
    impl_->Run(remove.get(), "delete");
}

void NotificationTable::RemoveAll() {
    impl_->Run(impl_->Prepare("DELETE FROM pending_notifications").get(), "delete");
}

void NotificationTable::Begin() {
    // Takes the write lock at once, so no change of the group waits for it half way.
    impl_->Run(impl_->Prepare("BEGIN IMMEDIATE").get(), "begin a transaction");
}

void NotificationTable::Commit() {
    impl_->Run(impl_->Prepare("COMMIT").get(), "commit");
}

void NotificationTable::Rollback() noexcept {
    if (!sqlite3_get_autocommit(impl_->db))
        sqlite3_exec(impl_->db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace platform

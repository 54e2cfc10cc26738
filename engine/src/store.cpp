// Reading and writing keys; every value goes through a bound parameter, never into SQL text.
#include <limits>

#include "engine/log.h"
#include "store_impl.h"

namespace eng {
namespace {

// Binds the key as parameter 1 of a reset statement.
void BindKey(const SqlStatement& s, const std::string& key) {
    s.Reset();
    sqlite3_bind_text(s.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

void Report(sqlite3* db, const char* what, const std::string& key) {
    Log::Error("store", std::string(what) + " \"" + key + "\" failed: " + sqlite3_errmsg(db));
}

} // namespace

KeyValueStore::~KeyValueStore() {
    if (impl_->db) Save();
}

KeyValueStore::ValueType KeyValueStore::TypeOf(const std::string& key) const {
    if (!impl_->db) return ValueType::None;
    BindKey(impl_->select, key);
    sqlite3_stmt* s = impl_->select.get();
    int rc = sqlite3_step(s);
    ValueType type = ValueType::None;
    if (rc == SQLITE_ROW) {
        int column = sqlite3_column_type(s, 0);
        type = column == SQLITE_INTEGER ? ValueType::Integer
               : column == SQLITE_TEXT  ? ValueType::Text
                                        : ValueType::None;
    } else if (rc != SQLITE_DONE) {
        Report(impl_->db, "reading", key);
    }
    impl_->select.Reset();
    return type;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    return TypeOf(key) != ValueType::None;
}

std::vector<std::string> KeyValueStore::Keys() const {
    std::vector<std::string> result;
    if (!impl_->db) return result;
    sqlite3_stmt* s = impl_->keys.get();
    impl_->keys.Reset();
    while (sqlite3_step(s) == SQLITE_ROW)
        result.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                            static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    impl_->keys.Reset();
    return result;
}

std::int64_t KeyValueStore::GetInt64(const std::string& key, std::int64_t defaultValue) const {
    if (!impl_->db) return defaultValue;
    BindKey(impl_->select, key);
    sqlite3_stmt* s = impl_->select.get();
    std::int64_t value = defaultValue;
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_INTEGER) value = sqlite3_column_int64(s, 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report(impl_->db, "reading", key);
    impl_->select.Reset();
    return value;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    // The default travels through the 64-bit read unchanged, so only stored values can be out of range.
    std::int64_t value = GetInt64(key, defaultValue);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    if (!impl_->db) return defaultValue;
    BindKey(impl_->select, key);
    sqlite3_stmt* s = impl_->select.get();
    std::string value = defaultValue;
    int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW && sqlite3_column_type(s, 0) == SQLITE_TEXT)
        value.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                     static_cast<size_t>(sqlite3_column_bytes(s, 0)));
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Report(impl_->db, "reading", key);
    impl_->select.Reset();
    return value;
}

namespace {

// Opens the write transaction that the next Save() commits.
bool BeginWrite(detail::StoreConnection& impl) {
    if (!sqlite3_get_autocommit(impl.db)) return true;
    impl.begin.Reset();
    int rc = sqlite3_step(impl.begin.get());
    impl.begin.Reset();
    if (rc != SQLITE_DONE) {
        Log::Error("store", std::string("cannot start a write: ") + sqlite3_errmsg(impl.db));
        return false;
    }
    return true;
}

// Runs a bound writing statement and resets it.
void Finish(detail::StoreConnection& impl, const SqlStatement& s, const char* what, const std::string& key) {
    if (sqlite3_step(s.get()) != SQLITE_DONE) Report(impl.db, what, key);
    s.Reset();
}

} // namespace

void KeyValueStore::SetInt64(const std::string& key, std::int64_t value) {
    if (!impl_->db || !BeginWrite(*impl_)) return;
    BindKey(impl_->upsert, key);
    sqlite3_bind_int64(impl_->upsert.get(), 2, value);
    Finish(*impl_, impl_->upsert, "writing", key);
}

void KeyValueStore::SetInt(const std::string& key, int value) {
    SetInt64(key, value);
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    if (!impl_->db || !BeginWrite(*impl_)) return;
    BindKey(impl_->upsert, key);
    sqlite3_bind_text(impl_->upsert.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Finish(*impl_, impl_->upsert, "writing", key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    if (!impl_->db || !BeginWrite(*impl_)) return;
    BindKey(impl_->remove, key);
    Finish(*impl_, impl_->remove, "deleting", key);
}

void KeyValueStore::DeleteAll() {
    if (!impl_->db || !BeginWrite(*impl_)) return;
    impl_->clear.Reset();
    Finish(*impl_, impl_->clear, "deleting", "every key");
}

void KeyValueStore::AppendEvent(const StoreEvent& event) {
    if (!impl_->db || !BeginWrite(*impl_)) return;
    const SqlStatement& s = impl_->appendEvent;
    s.Reset();
    sqlite3_bind_int64(s.get(), 1, event.time);
    sqlite3_bind_text(s.get(), 2, event.name.data(), static_cast<int>(event.name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s.get(), 3, event.level);
    sqlite3_bind_text(s.get(), 4, event.argument.data(), static_cast<int>(event.argument.size()),
                      SQLITE_TRANSIENT);
    Finish(*impl_, s, "appending the event", event.name);
}

std::vector<StoreEvent> KeyValueStore::Events() const {
    std::vector<StoreEvent> rows;
    if (!impl_->db) return rows;
    sqlite3_stmt* s = impl_->events.get();
    impl_->events.Reset();
    auto text = [s](int column) {
        const unsigned char* t = sqlite3_column_text(s, column);
        return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(s, column)))
                 : std::string();
    };
    while (sqlite3_step(s) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(s, 0), text(1), sqlite3_column_int(s, 2), text(3)});
    impl_->events.Reset();
    return rows;
}

bool KeyValueStore::Save() {
    if (!impl_->db) return false;
    if (sqlite3_get_autocommit(impl_->db)) return !CannotSave();
    impl_->commit.Reset();
    int rc = sqlite3_step(impl_->commit.get());
    impl_->commit.Reset();
    if (rc == SQLITE_DONE) return !CannotSave();
    // A failed commit may leave the transaction open (busy) or rolled back (disk full, I/O).
    Log::Error("store", std::string("saving failed: ") + sqlite3_errmsg(impl_->db) +
                            (sqlite3_get_autocommit(impl_->db) ? " (the unsaved writes are lost)"
                                                               : " (will retry at the next save)"));
    return false;
}

} // namespace eng

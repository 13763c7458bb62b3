#pragma once

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// Keeps the writes made to `store` during a scope in one transaction, saved
// when the scope is left, however it is left.
class PreferenceTransaction {
public:
    explicit PreferenceTransaction(PreferenceStore& store) : store_(store) { store_.BeginTransaction(); }
    ~PreferenceTransaction() { store_.CommitTransaction(); }
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

private:
    PreferenceStore& store_;
};

}  // namespace engine

#ifdef __EMSCRIPTEN__

#include "engine/prefs/WebPreferencesStorage.h"

#include <emscripten/emscripten.h>

#include <ctime>

#include "engine/util/Log.h"
#include "engine/util/UtcStamp.h"

// One entry point for every storage operation, so the choice of store is made in one place.
// The text crosses into our memory through a buffer allocated here (lengthBytesUTF8 +
// stringToUTF8), so the module needs no exported allocator.
// clang-format off
EM_JS(int, marchlines_prefs_op, (int op, const char* key, const char* value, char* out, int outSize), {
    if (!Module.marchlinesPrefsStore) {
        var store = null;
        try {
            if (typeof localStorage !== 'undefined' && localStorage) {
                localStorage.getItem('marchlines.probe');
                store = localStorage;
            }
        } catch (e) {
            store = null;
        }
        if (!store) {
            var map = new Map();
            store = {
                getItem: function(k) { return map.has(k) ? map.get(k) : null; },
                setItem: function(k, v) { map.set(k, String(v)); },
                removeItem: function(k) { map.delete(k); },
                memory: true
            };
        }
        Module.marchlinesPrefsStore = store;
    }
    var s = Module.marchlinesPrefsStore;
    if (op == 4) return s.memory ? 0 : 1;
    var k = UTF8ToString(key);
    try {
        if (op == 5) {
            // One writing tab per key: "<key>.owner" holds "<tab id> <time>", refreshed every
            // second. Another tab's claim younger than 5 s stands; a tab that finds its own
            // claim taken over stops writing for good (its state is older than the store's).
            if (!Module.marchlinesTab) {
                Module.marchlinesTab = Date.now().toString(36) + Math.random().toString(36).slice(2);
                Module.marchlinesOwned = {};
            }
            var mine = Module.marchlinesTab, owned = Module.marchlinesOwned;
            var ownerKey = k + '.owner';
            var held = (s.getItem(ownerKey) || '').split(' ');
            var now = Date.now();
            if (owned[k] === false) return 0;
            if (owned[k] === true) {
                if (held[0] !== mine) { owned[k] = false; return 0; }
                s.setItem(ownerKey, mine + ' ' + now);
                return 1;
            }
            if (held[0] && held[0] !== mine && Math.abs(now - Number(held[1])) < 5000) {
                owned[k] = false;
                return 0;
            }
            s.setItem(ownerKey, mine + ' ' + now);
            // Two tabs claiming at once: the later write wins, the other sees it here.
            owned[k] = (s.getItem(ownerKey) || '').split(' ')[0] === mine;
            if (owned[k] && !s.memory && typeof setInterval !== 'undefined' && !Module.marchlinesBeat) {
                Module.marchlinesBeat = setInterval(function() {
                    for (var key in owned) {
                        if (owned[key] !== true) continue;
                        var h = (s.getItem(key + '.owner') || '').split(' ');
                        if (h[0] !== mine) owned[key] = false;
                        else s.setItem(key + '.owner', mine + ' ' + Date.now());
                    }
                }, 1000);
                if (typeof addEventListener !== 'undefined') {
                    addEventListener('pagehide', function() {
                        for (var key in owned) {
                            var h = (s.getItem(key + '.owner') || '').split(' ');
                            if (owned[key] === true && h[0] === mine) s.removeItem(key + '.owner');
                        }
                    });
                }
            }
            return owned[k] ? 1 : 0;
        }
        if (op == 0) {
            var v = s.getItem(k);
            return v === null ? -1 : lengthBytesUTF8(v);
        }
        if (op == 1) {
            var t = s.getItem(k);
            if (t === null) return -1;
            stringToUTF8(t, out, outSize);
            return 0;
        }
        if (op == 2) {
            s.setItem(k, UTF8ToString(value));
            return 0;
        }
        if (op == 3) {
            s.removeItem(k);
            return 0;
        }
    } catch (e) {
        return -2;
    }
    return -2;
});
// clang-format on

namespace {

// The op codes of marchlines_prefs_op.
enum StoreOp { kLength = 0, kRead = 1, kWrite = 2, kRemove = 3, kPersistent = 4, kOwn = 5 };

}  // namespace

namespace Engine {

WebPreferencesStorage::WebPreferencesStorage(std::string key) : key_(std::move(key)) {
    if (!OwnsStore())
        Log::Warning("Preferences: another tab of the game is using " + Describe() +
                     "; this one will not save");
}

bool WebPreferencesStorage::OwnsStore() {
    return marchlines_prefs_op(kOwn, key_.c_str(), nullptr, nullptr, 0) == 1;
}

std::optional<std::string> WebPreferencesStorage::Read() {
    int length = marchlines_prefs_op(kLength, key_.c_str(), nullptr, nullptr, 0);
    if (length == -1) return std::nullopt;
    if (length < 0) {
        Log::Error("Preferences: cannot read " + Describe() + "; starting empty");
        return std::nullopt;
    }
    // stringToUTF8 also writes a terminator within outSize: a 5-byte text needs a 6-byte buffer,
    // cut back to 5 afterwards.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    if (marchlines_prefs_op(kRead, key_.c_str(), nullptr, text.data(), length + 1) != 0)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

bool WebPreferencesStorage::Write(std::string_view text) {
    if (!OwnsStore()) return false;
    const std::string copy(text);  // the JS side reads a terminated string
    if (marchlines_prefs_op(kWrite, key_.c_str(), copy.c_str(), nullptr, 0) != 0) {
        Log::Error("Preferences: cannot write " + Describe() + " (storage full or refused)");
        return false;
    }
    return true;
}

std::string WebPreferencesStorage::SetAside() {
    if (!OwnsStore()) return {};
    std::optional<std::string> text = Read();
    if (!text) return {};
    const std::string base = key_ + ".damaged-" + UtcStamp();
    std::string target = base;
    for (int n = 2; marchlines_prefs_op(kLength, target.c_str(), nullptr, nullptr, 0) != -1; ++n)
        target = base + "-" + std::to_string(n);
    if (marchlines_prefs_op(kWrite, target.c_str(), text->c_str(), nullptr, 0) != 0) {
        // No room for a copy: dropping the damaged text still lets a fresh store be saved.
        marchlines_prefs_op(kRemove, key_.c_str(), nullptr, nullptr, 0);
        return {};
    }
    marchlines_prefs_op(kRemove, key_.c_str(), nullptr, nullptr, 0);
    return "local storage key \"" + target + "\"";
}

std::string WebPreferencesStorage::Describe() const {
    return "local storage key \"" + key_ + "\"";
}

bool WebPreferencesStorage::IsPersistent() {
    // This op returns before the key is read, so an empty one will do. It gives 0 when the map is
    // in use.
    return marchlines_prefs_op(kPersistent, "", nullptr, nullptr, 0) == 1;
}

}  // namespace Engine

#endif

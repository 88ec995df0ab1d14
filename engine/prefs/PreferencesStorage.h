#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Where the preference text lives: a file on desktop, local storage on the web, memory in tests.
// Backends move whole texts; the format belongs to Preferences.
class PreferencesStorage {
public:
    virtual ~PreferencesStorage() = default;

    // The stored text, or nullopt when nothing is stored (or it cannot be read: logged).
    virtual std::optional<std::string> Read() = 0;
    // Replaces the stored text; true once it is durable.
    virtual bool Write(std::string_view text) = 0;
    // Moves damaged text out of the way so a fresh store can be written; returns where it went,
    // or an empty string when it could not be moved.
    virtual std::string SetAside() = 0;
    // The file or key, for log lines.
    virtual std::string Describe() const = 0;
    // False while another running copy of the game owns the store: this one must not write or
    // move anything aside, or the two would overwrite each other's progress.
    virtual bool OwnsStore() { return true; }
};

// Keeps the text in memory; for tests and for running without any persistence.
class MemoryPreferencesStorage final : public PreferencesStorage {
public:
    MemoryPreferencesStorage() = default;
    explicit MemoryPreferencesStorage(std::string text) : text_(std::move(text)) {}

    std::optional<std::string> Read() override { return text_; }
    bool Write(std::string_view text) override {
        text_ = std::string(text);
        ++writes_;
        return true;
    }
    std::string SetAside() override {
        setAside_ = std::move(text_);
        text_.reset();
        return "memory (set aside)";
    }
    std::string Describe() const override { return "memory"; }
    bool OwnsStore() override { return owner_; }

    // Stands in for another copy of the game holding the store.
    void SetOwner(bool owner) { owner_ = owner; }

    const std::optional<std::string>& Text() const { return text_; }
    const std::optional<std::string>& SetAsideText() const { return setAside_; }
    int Writes() const { return writes_; }

private:
    std::optional<std::string> text_;
    std::optional<std::string> setAside_;
    int writes_ = 0;
    bool owner_ = true;
};

}  // namespace Engine

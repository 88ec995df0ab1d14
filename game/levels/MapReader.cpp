/*
 * Turns one JSON object into typed values, collecting mistakes in a shared error list instead of
 * stopping at the first. The typed reads go through Field, which notes the key as known, then
 * check type and range and fall back when the check fails. The Required reads also report an
 * absent key. Finish compares the object's keys with the noted ones, so it must come after the
 * last read, optional fields included, or valid keys are reported as unknown.
 */
#include "game/levels/MapReader.h"

#include <cmath>

#include <fmt/format.h>

namespace Game::Levels {

using nlohmann::json;

// Keeps pointers to value and errors, so both must outlive the reader. For a non-object, object_
// stays null and later reads see every field as absent.
ObjectReader::ObjectReader(const json& value, std::string path, std::vector<MapError>& errors)
    : path_(std::move(path)), errors_(&errors) {
    if (value.is_object())
        object_ = &value;
    else
        errors_->push_back({path_.empty() ? "/" : path_, "must be an object"});
}

void ObjectReader::Error(std::string_view key, std::string message) const {
    errors_->push_back({PathOf(key), std::move(message)});
}

const json* ObjectReader::Field(std::string_view key) {
    // Noted before the lookup, so that a key present with null, which reads as absent, is not
    // reported by Finish.
    known_.emplace(key);
    if (!object_) return nullptr;
    auto it = object_->find(std::string(key));
    if (it == object_->end() || it->is_null()) return nullptr;
    return &*it;
}

bool ObjectReader::Has(std::string_view key) {
    return Field(key) != nullptr;
}

std::optional<float> ObjectReader::Number(std::string_view key, float min, float max) {
    const json* v = Field(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) {
        Error(key, "must be a number (found " + v->dump() + ")");
        return std::nullopt;
    }
    const double d = v->get<double>();
    // The finite test is needed for NaN, which passes both range comparisons, and for infinity,
    // which the default limits allow.
    if (!std::isfinite(d) || d < min || d > max) {
        Error(key, fmt::format("must be from {} to {} (found {})", min, max, v->dump()));
        return std::nullopt;
    }
    return static_cast<float>(d);
}

float ObjectReader::Float(std::string_view key, float fallback, float min, float max) {
    return Number(key, min, max).value_or(fallback);
}

float ObjectReader::RequiredFloat(std::string_view key, float min, float max) {
    if (!Has(key)) {
        Error(key, "is required");
        // A missing field still yields a value no lower than a positive min: 0.5 gives 0.5, while
        // the default minus infinity gives 0.
        return min > 0 ? min : 0.0f;
    }
    return Float(key, 0.0f, min, max);
}

int ObjectReader::Int(std::string_view key, int fallback, int min, int max) {
    const json* v = Field(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) {
        Error(key, "must be an integer (found " + v->dump() + ")");
        return fallback;
    }
    // Read wide so that the range check comes before narrowing: 3000000000 is reported rather than
    // wrapped into an int.
    const long long i = v->get<long long>();
    if (i < min || i > max) {
        Error(key, fmt::format("must be from {} to {} (found {})", min, max, i));
        return fallback;
    }
    return static_cast<int>(i);
}

int ObjectReader::RequiredInt(std::string_view key, int min, int max) {
    if (!Has(key)) {
        Error(key, "is required");
        return min;
    }
    // min doubles as the fallback, so a value of the wrong type or range still yields one within
    // the limits.
    return Int(key, min, min, max);
}

bool ObjectReader::Bool(std::string_view key, bool fallback) {
    const json* v = Field(key);
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Error(key, "must be true or false (found " + v->dump() + ")");
        return fallback;
    }
    return v->get<bool>();
}

std::string ObjectReader::String(std::string_view key, std::string fallback) {
    const json* v = Field(key);
    if (!v) return fallback;
    if (!v->is_string()) {
        Error(key, "must be a string (found " + v->dump() + ")");
        return fallback;
    }
    return v->get<std::string>();
}

std::string ObjectReader::RequiredString(std::string_view key) {
    std::string s = String(key);
    // String returns empty for an absent field and for a wrong type, so a number here adds two
    // errors: String's and this one.
    if (s.empty()) Error(key, "is required: a non-empty string");
    return s;
}

std::optional<glm::vec3> ObjectReader::Vector3(std::string_view key) {
    const json* v = Field(key);
    if (!v) return std::nullopt;
    bool ok = v->is_array() && v->size() == 3;
    // Testing ok in the loop condition keeps a non-array or a short array from being indexed, and
    // ends the scan at the first bad element.
    for (std::size_t i = 0; ok && i < 3; ++i)
        ok = (*v)[i].is_number() && std::isfinite((*v)[i].get<double>());
    if (!ok) {
        Error(key, "must be an array of 3 numbers (found " + v->dump() + ")");
        return std::nullopt;
    }
    return glm::vec3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
}

glm::vec3 ObjectReader::Vec3(std::string_view key, glm::vec3 fallback) {
    return Vector3(key).value_or(fallback);
}

glm::vec3 ObjectReader::RequiredVec3(std::string_view key) {
    if (!Has(key)) Error(key, "is required: an array of 3 numbers");
    return Vec3(key, glm::vec3(0.0f));
}

glm::vec2 ObjectReader::Vec2(std::string_view key, glm::vec2 fallback) {
    const json* v = Field(key);
    if (!v) return fallback;
    bool ok = v->is_array() && v->size() == 2;
    for (std::size_t i = 0; ok && i < 2; ++i)
        ok = (*v)[i].is_number() && std::isfinite((*v)[i].get<double>());
    if (!ok) {
        Error(key, "must be an array of 2 numbers (found " + v->dump() + ")");
        return fallback;
    }
    return glm::vec2((*v)[0].get<float>(), (*v)[1].get<float>());
}

glm::vec4 ObjectReader::Color(std::string_view key, glm::vec4 fallback) {
    const json* v = Field(key);
    if (!v) return fallback;
    bool ok = v->is_array() && (v->size() == 3 || v->size() == 4);
    for (std::size_t i = 0; ok && i < v->size(); ++i) {
        const json& c = (*v)[i];
        // No finite test is needed: NaN fails both comparisons and the infinities lie outside the
        // range.
        ok = c.is_number() && c.get<double>() >= 0.0 && c.get<double>() <= 1.0;
    }
    if (!ok) {
        Error(key,
              "must be [r, g, b] or [r, g, b, a] with each from 0 to 1 (found " + v->dump() + ")");
        return fallback;
    }
    return glm::vec4((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
                     v->size() == 4 ? (*v)[3].get<float>() : 1.0f);
}

void ObjectReader::Array(std::string_view key,
                         const std::function<void(const json&, const std::string&)>& each) {
    const json* v = Field(key);
    if (!v) return;
    if (!v->is_array()) {
        Error(key, "must be an array (found " + v->dump() + ")");
        return;
    }
    // The index extends the JSON pointer: under path "/a", the second element of "boxes" gets
    // "/a/boxes/1", so errors found inside it can name their place.
    for (std::size_t i = 0; i < v->size(); ++i)
        each((*v)[i], PathOf(key) + "/" + std::to_string(i));
}

void ObjectReader::Finish() {
    if (!object_) return;
    for (auto it = object_->begin(); it != object_->end(); ++it)
        if (!known_.count(it.key())) Error(it.key(), "is not a known field");
}

}  // namespace Game::Levels

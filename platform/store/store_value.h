#pragma once
// One typed value of the key-value store: a flag, an integer, a float or a
// text, with a readable text form for dumps and logs.

#include <bit>
#include <cstdint>
#include <string>

namespace eng {

enum class StoreType { Flag, Integer, Float, Text };

// "flag", "integer", "float" or "text".
const char* storeTypeName(StoreType type);

class StoreValue {
public:
    StoreValue() = default;
    static StoreValue flag(bool value) { return StoreValue(StoreType::Flag, value ? 1u : 0u, {}); }
    static StoreValue integer(int value) { return StoreValue(StoreType::Integer, static_cast<uint32_t>(value), {}); }
    static StoreValue number(float value) { return StoreValue(StoreType::Float, std::bit_cast<uint32_t>(value), {}); }
    static StoreValue text(std::string value) { return StoreValue(StoreType::Text, 0, std::move(value)); }

    StoreType type() const { return type_; }

    // Only meaningful for the matching type; each returns a neutral value otherwise.
    bool asFlag() const { return type_ == StoreType::Flag && bits_ != 0; }
    int asInteger() const { return type_ == StoreType::Integer ? static_cast<int>(bits_) : 0; }
    float asFloat() const { return type_ == StoreType::Float ? std::bit_cast<float>(bits_) : 0.0f; }
    const std::string& asText() const { return text_; }

    // "true"/"false", decimal integer, shortest float that reads back exactly,
    // or the text itself.
    std::string textForm() const;

    // Bitwise for floats: -0 differs from 0, and a stored NaN equals itself.
    bool operator==(const StoreValue& other) const = default;

private:
    StoreValue(StoreType type, uint32_t bits, std::string text) : type_(type), bits_(bits), text_(std::move(text)) {}
    StoreType type_ = StoreType::Flag;
    uint32_t bits_ = 0;  // flag, integer or float bits
    std::string text_;
};

}  // namespace eng

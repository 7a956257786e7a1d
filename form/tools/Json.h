#pragma once
// Writing JSON from the build's own tables: texts quoted, numbers, booleans,
// objects of named fields and arrays, each made as a string.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelbrin::json {

inline std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[7];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;  // UTF-8 goes through as it is: JSON is UTF-8
    }
  }
  return quoted + '"';
}

inline std::string Number(long long value) { return std::to_string(value); }

inline std::string Boolean(bool value) { return value ? "true" : "false"; }

using Field = std::pair<std::string_view, std::string>;

inline std::string Object(std::initializer_list<Field> fields) {
  std::string object = "{";
  for (const auto& [name, value] : fields) {
    if (object.size() > 1) object += ", ";
    object += Quoted(name) + ": " + value;
  }
  return object + "}";
}

// The items each made by `item`, one a line under `indent`.
template <typename Items, typename Item>
std::string Array(const Items& items, Item&& item, std::string_view indent = "") {
  std::string array = "[";
  for (const auto& each : items) {
    if (array.size() > 1) array += ",";
    if (!indent.empty()) array += "\n" + std::string(indent);
    array += item(each);
  }
  return array + "]";
}

}  // namespace kelbrin::json

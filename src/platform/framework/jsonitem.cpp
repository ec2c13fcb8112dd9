#include "platform/framework/jsonitem.h"

#include "platform/framework/exceptions.h"

namespace nolv::framework {

namespace {

bool IsJSONSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Refuses, before the parser builds anything, text whose brackets nest deeper than the limit
// (brackets inside strings do not count) and text holding a NUL byte, which JSON never allows raw
// but which the parser would take for the end of the text, ignoring whatever follows it.
void CheckDepthAndNUL(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw JSONException("not valid JSON: a NUL byte");
  std::size_t depth = 0;
  bool inString = false;
  bool escaped = false;
  for (const char c : text) {
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > JSONItem::kMaxDepth) {
          throw JSONException("JSON text nests deeper than " + std::to_string(JSONItem::kMaxDepth) +
                              " levels");
        }
        break;
      case ']':
      case '}':
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
}

const char* TypeName(const nlohmann::json& value) { return value.type_name(); }

}  // namespace

bool JSONItem::HasName(std::string_view name) const {
  return mValue.is_object() && mValue.find(name) != mValue.end();
}

Variant JSONItem::Value(std::string_view name) const {
  if (!mValue.is_object()) {
    throw JSONException(std::string("JSON value is ") + TypeName(mValue) +
                        ", not an object: it has no member '" + std::string(name) + "'");
  }
  const auto it = mValue.find(name);
  if (it == mValue.end()) {
    throw JSONException("JSON object has no member '" + std::string(name) + "'");
  }
  return Variant::FromJSON(*it);
}

void JSONItem::Value(std::string_view name, const Variant& value) {
  if (!mValue.is_object()) {
    throw JSONException(std::string("JSON value is ") + TypeName(mValue) +
                        ", not an object: cannot set member '" + std::string(name) + "'");
  }
  mValue[std::string(name)] = value.JSON();
}

void JSONItem::Load(std::string_view text) {
  // A byte order mark that an editor put before an otherwise blank file does not make it invalid.
  std::size_t firstContent = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
  while (firstContent < text.size() && IsJSONSpace(text[firstContent])) ++firstContent;
  if (firstContent == text.size()) {
    mValue = nlohmann::json::object();
    return;
  }
  CheckDepthAndNUL(text);
  nlohmann::json parsed;
  try {
    parsed = nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw JSONException(std::string("not valid JSON: ") + e.what());
  }
  mValue = std::move(parsed);
}

std::string JSONItem::ToString() const {
  return mValue.dump(Compact ? -1 : 2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace nolv::framework

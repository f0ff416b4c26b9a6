// Where every data item of a program lives: one byte storage per level-01/77
// record (REDEFINES at level 01 shares its record's), and each item's offset,
// length, kind and the OCCURS dimensions above it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "cobol_words.hpp"

namespace cobridge::runnable {

enum class FieldKind {
  GROUP,
  ALPHANUMERIC,
  ALPHABETIC,
  NUMERIC_DISPLAY,
  BINARY,
  NATIVE_BINARY,
  PACKED,
  NUMERIC_EDITED,
  ALPHANUMERIC_EDITED,
  INDEX,
  UNSUPPORTED,  // POINTER, COMP-1/COMP-2, RENAMES: laid out, never used
  CONDITION,    // level 88
};

enum class DataSection { WORKING, LOCAL, LINKAGE, FILE };

// A VALUE literal or word as written in the entry.
struct ValueWord {
  Word word;
  bool all = false;
};

// One range of a condition name: `low` alone, or `low` THRU `high`.
struct ConditionRange {
  ValueWord low;
  std::optional<ValueWord> high;
};

struct Dimension {
  std::size_t stride = 0;
  std::int64_t max = 0;
};

struct LaidItem {
  const DataItem* item = nullptr;
  std::string name;       // upper-cased; empty for FILLER
  std::string java_name;  // unique in the class (FILLER too)
  int parent = -1;
  int storage = -1;
  DataSection section = DataSection::WORKING;
  std::size_t offset = 0;
  std::size_t length = 0;
  FieldKind kind = FieldKind::ALPHANUMERIC;
  int digits = 0;
  int scale = 0;
  bool is_signed = false;
  std::string sign_mode = "TRAILING_EMBEDDED";
  std::string edit_picture;
  bool justified = false;
  bool blank_when_zero = false;
  std::vector<Dimension> dims;  // every OCCURS level from the outermost, own last
  bool own_occurs = false;
  std::string depending_on;
  bool redefined_area = false;   // in or below a REDEFINES: no default value of its own
  std::vector<ValueWord> value;  // VALUE words (figurative, literal, number)
  std::vector<ConditionRange> conditions;
  std::vector<std::string> indexed_by;
  bool is_numeric() const {
    return kind == FieldKind::NUMERIC_DISPLAY || kind == FieldKind::BINARY || kind == FieldKind::NATIVE_BINARY ||
           kind == FieldKind::PACKED || kind == FieldKind::INDEX;
  }
  std::string java_class() const;
};

struct StorageArea {
  std::string java_name;
  std::size_t size = 0;
  DataSection section = DataSection::WORKING;
  int top_item = -1;
};

struct IndexName {
  std::string name;  // upper-cased
  std::string java_name;
  int owner = -1;  // the OCCURS item it indexes
};

struct DataLayout {
  std::vector<LaidItem> items;
  std::vector<StorageArea> storages;
  std::vector<IndexName> indexes;
  std::multimap<std::string, int> by_name;  // upper-cased name -> item
  std::map<std::string, int> index_by_name;
  // The storage and record item of each file, by upper-cased select name.
  std::map<std::string, int> file_record;
};

// `used_names` holds the Java names already taken in the class (kept unique).
DataLayout lay_out_data(const CobolProgram& program, std::vector<std::string>& used_names);

// A Java name not yet in `used`, from the COBOL name; noted as used.
std::string unique_java_name(const std::string& cobol_name, std::vector<std::string>& used);

}  // namespace cobridge::runnable

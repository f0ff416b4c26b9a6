/*
 * Works out where the data items of a COBOL program lie: the storage area, offset, length, field
 * kind and table dimensions of each. Files are laid out first, then working, local and linkage
 * storage, and index names come last. A recursive walk stores a group before its children and
 * fills in its length once they are placed. Items and areas refer to each other by position in
 * growing vectors, so a reference into them must not be held across a call that adds one. Laid
 * items also point back into the program, which must stay alive and unchanged while the layout is
 * used.
 */
#include "data_layout.hpp"

#include <algorithm>
#include <array>

#include "cobol_parser/naming.hpp"
#include "picture.hpp"

namespace cobridge::runnable {
namespace {

// Words that begin another clause and so end a VALUE list.
constexpr std::array<std::string_view, 24> CLAUSE_WORDS = {
    "PIC",  "PICTURE",      "USAGE",     "OCCURS",  "COMP",      "COMPUTATIONAL", "BINARY",   "PACKED-DECIMAL",
    "SIGN", "JUST",         "JUSTIFIED", "BLANK",   "REDEFINES", "INDEXED",       "EXTERNAL", "GLOBAL",
    "SYNC", "SYNCHRONIZED", "DISPLAY",   "LEADING", "TRAILING",  "INDEX",         "POINTER",  "RENAMES"};

bool is_clause_word(const Word& word) {
  // A literal that happens to spell a clause word must not end a VALUE list.
  if (word.kind != WordKind::WORD) return false;
  if (word.upper.starts_with("COMP-") || word.upper.starts_with("COMPUTATIONAL-")) return true;
  return std::find(CLAUSE_WORDS.begin(), CLAUSE_WORDS.end(), word.upper) != CLAUSE_WORDS.end();
}

// The usage an entry names, normalised: "", COMP, COMP-3, COMP-5, INDEX, POINTER, FLOAT.
std::string usage_of(const std::vector<Word>& words) {
  for (const Word& w : words) {
    // Skipping literals keeps a VALUE such as 'COMP' from being taken for a usage. The first usage
    // word found decides.
    if (w.kind != WordKind::WORD) continue;
    const std::string& u = w.upper;
    if (u == "COMP" || u == "COMPUTATIONAL" || u == "BINARY" || u == "COMP-4" || u == "COMPUTATIONAL-4") return "COMP";
    if (u == "COMP-3" || u == "COMPUTATIONAL-3" || u == "PACKED-DECIMAL") return "COMP-3";
    if (u == "COMP-5" || u == "COMPUTATIONAL-5" || u == "COMP-X" || u == "COMPUTATIONAL-X") return "COMP-5";
    if (u == "COMP-1" || u == "COMP-2" || u == "COMPUTATIONAL-1" || u == "COMPUTATIONAL-2" || u == "FLOAT-SHORT" ||
        u == "FLOAT-LONG") {
      return "FLOAT";
    }
    if (u == "INDEX") return "INDEX";
    if (u == "POINTER" || u == "PROGRAM-POINTER" || u == "PROCEDURE-POINTER") return "POINTER";
  }
  return "";
}

// Storage grows in steps of 1, 2, 4 and 8 bytes: 4 digits take 2 bytes, 5 digits take 4, and 10 or
// more take 8.
std::size_t binary_bytes(int digits) {
  if (digits <= 2) return 1;
  if (digits <= 4) return 2;
  if (digits <= 9) return 4;
  return 8;
}

// THRU stays in the list as an entry of its own, for read_conditions to pair up. A start position
// past the end gives an empty list.
std::vector<ValueWord> read_values(const std::vector<Word>& words, std::size_t pos) {
  std::vector<ValueWord> values;
  for (; pos < words.size(); ++pos) {
    const Word& w = words[pos];
    if (is_clause_word(w)) break;
    // The word itself is dropped because split_words has already marked the literal after it.
    if (w.is("ALL")) continue;
    if (w.is("IS") || w.is("ARE")) continue;
    values.push_back(ValueWord{w, w.all});
  }
  return values;
}

std::vector<ConditionRange> read_conditions(const std::vector<ValueWord>& values) {
  std::vector<ConditionRange> ranges;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Word& w = values[i].word;
    if ((w.is("THRU") || w.is("THROUGH")) && !ranges.empty() && i + 1 < values.size()) {
      // Closes the range opened by the previous value and steps over the high end: 1 THRU 5 9
      // gives the range 1 to 5 and the single value 9.
      ranges.back().high = values[++i];
      continue;
    }
    // These words begin the phrase that names a false value, which is not one of the condition's
    // values.
    if (w.is("WHEN") || w.is("FALSE") || w.is("SET")) break;
    ranges.push_back(ConditionRange{values[i], std::nullopt});
  }
  return ranges;
}

class Layouter {
 public:
  Layouter(DataLayout& layout, std::vector<std::string>& used) : layout_(layout), used_(used) {}

  void lay_out_section(const std::vector<DataItem>& items, DataSection section) {
    for (const DataItem& item : items) {
      // Level-88 entries are laid out with the item they belong to, and level 66 gets no place in
      // the layout.
      if (item.is_88_level || item.level == 66) continue;
      // The position a new area will get if one is added below; a redefinition replaces it with
      // the area of the item it redefines.
      std::size_t storage = layout_.storages.size();
      bool shared = false;
      if (!item.redefines.empty()) {
        const auto found = find_top(item.redefines, section);
        if (found >= 0) {
          storage = static_cast<std::size_t>(layout_.items[static_cast<std::size_t>(found)].storage);
          shared = true;
        }
      }
      if (!shared) {
        StorageArea area;
        // The section prefix keeps the area's name apart from that of its item, since both are
        // drawn from the same list of used names.
        area.java_name = unique_java_name(std::string(section_prefix(section)) + "-" + item.name, used_);
        area.section = section;
        layout_.storages.push_back(area);
      }
      const int index = lay_out(item, -1, static_cast<int>(storage), 0, {}, "", shared, section);
      StorageArea& area = layout_.storages[storage];
      // A redefinition longer than the original enlarges the shared area: 10 bytes redefined by 12
      // make it 12.
      area.size = std::max(area.size, layout_.items[static_cast<std::size_t>(index)].length);
      // A redefining item does not take over as the top item of the area it shares.
      if (!shared) area.top_item = index;
    }
  }

  // The records of a file share one area and all start at offset 0. The area is as long as the
  // longest of them, and the first one becomes its top item.
  int lay_out_record(const DataItem& item, DataSection section, int storage) {
    const int index = lay_out(item, -1, storage, 0, {}, "", false, section);
    StorageArea& area = layout_.storages[static_cast<std::size_t>(storage)];
    area.size = std::max(area.size, layout_.items[static_cast<std::size_t>(index)].length);
    if (area.top_item < 0) area.top_item = index;
    return index;
  }

  static std::string_view section_prefix(DataSection section) {
    switch (section) {
      case DataSection::WORKING: return "ws";
      case DataSection::LOCAL: return "ls";
      case DataSection::LINKAGE: return "lk";
      case DataSection::FILE: return "fd";
    }
    return "ws";
  }

 private:
  // Looks at top-level items of the same section already laid out, so a redefined item must come
  // earlier. On -1 the caller gives the item an area of its own.
  int find_top(const std::string& name, DataSection section) const {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < layout_.items.size(); ++i) {
      const LaidItem& it = layout_.items[i];
      if (it.parent < 0 && it.section == section && it.name == upper) return static_cast<int>(i);
    }
    return -1;
  }

  // Places one item and everything below it, depth first, and returns its position in the item
  // list. The offset counts from the start of the storage area, not from the parent; the
  // dimensions are those of the enclosing tables.
  int lay_out(const DataItem& item, int parent, int storage, std::size_t offset, std::vector<Dimension> dims,
              const std::string& inherited_usage, bool redefined, DataSection section) {
    const std::vector<Word> words = split_words(item.clauses);
    LaidItem laid;
    laid.item = &item;
    if (!item.is_filler) {
      laid.name = item.name;
      for (char& c : laid.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // FILLER gets a Java name too: its VALUE and its initial content are set through it.
    laid.java_name = unique_java_name(item.is_filler || item.name.empty() ? "filler" : item.name, used_);
    laid.parent = parent;
    laid.storage = storage;
    laid.section = section;
    laid.offset = offset;
    // The flag is handed down to the children, so the items below a redefinition are marked too.
    laid.redefined_area = redefined || !item.redefines.empty();
    std::string usage = usage_of(words);
    // A usage given on a group applies to the items below it that name none of their own.
    if (usage.empty()) usage = inherited_usage;
    read_clauses(words, laid);
    std::int64_t occurs_max = read_occurs(words, laid);
    // Level-88 and level-66 entries do not make a group: a PIC X item with condition names stays
    // elementary.
    const bool is_group = std::any_of(item.children.begin(), item.children.end(),
                                      [](const DataItem& c) { return !c.is_88_level && c.level != 66; });
    const int index = static_cast<int>(layout_.items.size());
    // Stored before the children so that they can name it as their parent. From here on, results
    // go to the stored copy, found by position, because adding children may move the vector's
    // contents.
    layout_.items.push_back(laid);
    if (!laid.name.empty()) layout_.by_name.emplace(laid.name, index);

    std::vector<Dimension> own_dims = dims;
    if (occurs_max > 0) own_dims.push_back(Dimension{0, occurs_max});
    std::size_t length = 0;
    if (is_group) {
      std::size_t cursor = 0;
      std::vector<std::pair<std::string, std::size_t>> sibling_offsets;
      for (const DataItem& child : item.children) {
        if (child.is_88_level || child.level == 66) continue;
        // A child starts where its earlier siblings end, unless it redefines one and goes back to
        // that one's offset. With A of 4 bytes, B of 6 redefining A, and C of 2, A and B start at
        // 0, C at 6, and the group is 8 long.
        std::size_t at = cursor;
        if (!child.redefines.empty()) {
          std::string upper = child.redefines;
          for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
          for (const auto& [name, off] : sibling_offsets) {
            if (name == upper) at = off;
          }
        }
        const int child_index =
            lay_out(child, index, storage, offset + at, own_dims, usage, laid.redefined_area, section);
        const LaidItem& placed = layout_.items[static_cast<std::size_t>(child_index)];
        // A table takes its length times its largest count: 3 bytes occurring 5 times span 15. The
        // last dimension is the child's own only if it has an OCCURS; otherwise it would be that
        // of an enclosing table.
        std::size_t span = placed.length * static_cast<std::size_t>(std::max<std::int64_t>(
                                               1, placed.own_occurs ? placed.dims.back().max : 1));
        sibling_offsets.emplace_back(placed.name, at);
        // The maximum keeps a shorter redefinition from pulling the next sibling back over the
        // original.
        cursor = std::max(cursor, at + span);
      }
      length = cursor;
      layout_.items[static_cast<std::size_t>(index)].kind = FieldKind::GROUP;
    } else {
      length = size_elementary(item, usage, layout_.items[static_cast<std::size_t>(index)]);
    }
    // Taken after the recursion, which may have moved the items, and used up before the loop below
    // adds condition items.
    LaidItem& self = layout_.items[static_cast<std::size_t>(index)];
    // The length of one occurrence; the parent multiplies it by the count.
    self.length = length;
    if (occurs_max > 0) own_dims.back().stride = length;
    self.dims = own_dims;
    // Conditions below this item.
    for (const DataItem& child : item.children) {
      if (!child.is_88_level) continue;
      LaidItem cond;
      cond.item = &child;
      cond.name = child.name;
      for (char& c : cond.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // A condition has no bytes or Java name of its own; this link leads to the field its values
      // are tested against.
      cond.parent = index;
      cond.storage = storage;
      cond.section = section;
      cond.kind = FieldKind::CONDITION;
      const std::vector<Word> cond_words = split_words(child.clauses);
      std::size_t pos = 0;
      while (pos < cond_words.size() && !cond_words[pos].is("VALUE") && !cond_words[pos].is("VALUES")) ++pos;
      // Skips the VALUE word itself. If there is none, the start lies past the end and the
      // condition gets no values, which the condition translator refuses.
      cond.conditions = read_conditions(read_values(cond_words, pos + 1));
      const int cond_index = static_cast<int>(layout_.items.size());
      layout_.items.push_back(std::move(cond));
      // The name is read from the stored item because the local one has just been moved from.
      layout_.by_name.emplace(layout_.items.back().name, cond_index);
    }
    return index;
  }

  // Word::is does not match literals, so a VALUE text such as 'BLANK' sets no flag.
  void read_clauses(const std::vector<Word>& words, LaidItem& laid) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      const Word& w = words[i];
      if (w.is("JUST") || w.is("JUSTIFIED")) laid.justified = true;
      if (w.is("BLANK")) laid.blank_when_zero = true;
      if (w.is("LEADING") || w.is("TRAILING")) {
        bool separate = false;
        // SEPARATE is looked for in the next two words, close enough to belong to this sign
        // clause.
        for (std::size_t j = i + 1; j < words.size() && j <= i + 2; ++j) {
          if (words[j].is("SEPARATE")) separate = true;
        }
        laid.sign_mode = std::string(w.is("LEADING") ? "LEADING" : "TRAILING") + (separate ? "_SEPARATE" : "_EMBEDDED");
      }
      if (w.is("VALUE") || w.is("VALUES")) laid.value = read_values(words, i + 1);
    }
  }

  // Returns the largest count, or 0 without OCCURS: "OCCURS 1 TO 10" gives 10. Room is kept for
  // that maximum even when DEPENDING ON names the current count.
  std::int64_t read_occurs(const std::vector<Word>& words, LaidItem& laid) {
    std::int64_t max = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
      if (!words[i].is("OCCURS")) continue;
      std::size_t j = i + 1;
      if (j < words.size() && words[j].kind == WordKind::NUMBER) max = std::stoll(words[j++].upper);
      if (j < words.size() && words[j].is("TO") && j + 1 < words.size() && words[j + 1].kind == WordKind::NUMBER) {
        max = std::stoll(words[j + 1].upper);
        j += 2;
      }
      // Scans the rest of the entry, so DEPENDING and INDEXED are found in either order and key
      // phrases between them are passed over.
      for (; j < words.size(); ++j) {
        if (words[j].is("DEPENDING")) {
          std::size_t k = j + 1;
          if (k < words.size() && words[k].is("ON")) ++k;
          if (k < words.size()) laid.depending_on = words[k].upper;
        }
        if (words[j].is("INDEXED")) {
          std::size_t k = j + 1;
          if (k < words.size() && words[k].is("BY")) ++k;
          for (; k < words.size() && words[k].kind == WordKind::WORD && !is_clause_word(words[k]) &&
                 !words[k].is("ASCENDING") && !words[k].is("DESCENDING") && !words[k].is("VALUE");
               ++k) {
            laid.indexed_by.push_back(words[k].upper);
          }
        }
      }
      break;
    }
    if (max > 0) laid.own_occurs = true;
    return max;
  }

  // Returns the bytes of one occurrence and sets the field kind. The usage is looked at first, and
  // the picture category decides only when no usage has settled the kind.
  std::size_t size_elementary(const DataItem& item, const std::string& usage, LaidItem& laid) {
    const Picture pic = read_picture(item.picture);
    // Digits as stored: P positions scale the value but take no room.
    laid.digits = pic.category == PictureCategory::NUMERIC ? static_cast<int>(pic.size) : pic.digits;
    laid.scale = pic.scale;
    laid.is_signed = pic.is_signed;
    if (usage == "INDEX") {
      laid.kind = FieldKind::INDEX;
      return 4;
    }
    if (usage == "POINTER") {
      // There is no field type for this usage, but its size still counts so that the items after
      // it keep their offsets.
      laid.kind = FieldKind::UNSUPPORTED;
      return 8;
    }
    if (usage == "FLOAT") {
      laid.kind = FieldKind::UNSUPPORTED;
      return text_has(item.clauses, "1") ? 4 : 8;
    }
    if (usage == "COMP" || usage == "COMP-5") {
      laid.kind = usage == "COMP" ? FieldKind::BINARY : FieldKind::NATIVE_BINARY;
      if (pic.category == PictureCategory::ALPHANUMERIC) {  // COMP-X PIC X(n)
        // Here the picture gives the size in bytes: X(2) takes 2 bytes and is given 4 digits, with
        // the digits capped at 18.
        laid.digits = static_cast<int>(std::min<std::size_t>(18, pic.size * 2));
        return pic.size;
      }
      return binary_bytes(pic.digits);
    }
    if (usage == "COMP-3") {
      laid.kind = FieldKind::PACKED;
      // Two digits share a byte and the sign takes half of one, so both 4 and 5 digits need 3
      // bytes.
      return static_cast<std::size_t>(pic.digits / 2 + 1);
    }
    switch (pic.category) {
      case PictureCategory::NUMERIC: {
        laid.kind = FieldKind::NUMERIC_DISPLAY;
        const bool separate = laid.sign_mode.ends_with("SEPARATE") && pic.is_signed;
        // Without an S in the picture there is no sign to store, so a sign clause, perhaps with
        // SEPARATE, is overridden and adds no byte.
        if (!pic.is_signed) laid.sign_mode = "TRAILING_EMBEDDED";
        // S9(4) takes 4 bytes with the sign embedded in a digit and 5 with it separate.
        return pic.size + (separate ? 1 : 0);
      }
      case PictureCategory::NUMERIC_EDITED:
        laid.kind = FieldKind::NUMERIC_EDITED;
        // The expanded picture is kept because its editing characters are needed again when a
        // value is formatted.
        laid.edit_picture = pic.expanded;
        return pic.size;
      case PictureCategory::ALPHANUMERIC_EDITED:
        laid.kind = FieldKind::ALPHANUMERIC_EDITED;
        laid.edit_picture = pic.expanded;
        return pic.size;
      case PictureCategory::ALPHABETIC: laid.kind = FieldKind::ALPHABETIC; return pic.size;
      case PictureCategory::ALPHANUMERIC: laid.kind = FieldKind::ALPHANUMERIC; return pic.size;
      case PictureCategory::NONE: break;
    }
    // An elementary item with neither a picture nor a usage that fixes its size takes no room.
    laid.kind = FieldKind::UNSUPPORTED;
    return 0;
  }

  static bool text_has(const std::string& text, std::string_view piece) {
    return text.find(std::string("-") + std::string(piece)) != std::string::npos;
  }

  DataLayout& layout_;
  std::vector<std::string>& used_;
};

}  // namespace

std::string LaidItem::java_class() const {
  switch (kind) {
    case FieldKind::GROUP: return "GroupField";
    case FieldKind::ALPHANUMERIC:
    case FieldKind::ALPHABETIC:
    // Unsupported kinds are given the alphanumeric class, so their bytes still have a field to
    // stand for them.
    case FieldKind::UNSUPPORTED: return "AlphanumericField";
    case FieldKind::NUMERIC_DISPLAY: return "NumericDisplayField";
    case FieldKind::BINARY:
    case FieldKind::NATIVE_BINARY: return "BinaryField";
    case FieldKind::PACKED: return "PackedField";
    case FieldKind::NUMERIC_EDITED: return "NumericEditedField";
    case FieldKind::ALPHANUMERIC_EDITED: return "AlphanumericEditedField";
    case FieldKind::INDEX: return "IndexField";
    // Conditions are translated to tests on their parent, so there is no field class to name.
    case FieldKind::CONDITION: return "";
  }
  return "Field";
}

// The first user of a name gets it plain and later ones get 2, 3 and so on added. Each result
// joins the used list, so the order of calls decides who keeps the plain name.
std::string unique_java_name(const std::string& cobol_name, std::vector<std::string>& used) {
  const std::string base = java_member_name(cobol_name);
  std::string name = base;
  for (int n = 2; std::find(used.begin(), used.end(), name) != used.end(); ++n) name = base + std::to_string(n);
  used.push_back(name);
  return name;
}

DataLayout lay_out_data(const CobolProgram& program, std::vector<std::string>& used_names) {
  DataLayout layout;
  Layouter layouter(layout, used_names);
  for (const FileDefinition& file : program.files) {
    StorageArea area;
    // Falls back to the SELECT name when the file has no FD name.
    area.java_name = unique_java_name("fd-" + (file.fd_name.empty() ? file.select_name : file.fd_name), used_names);
    area.section = DataSection::FILE;
    layout.storages.push_back(area);
    const int storage = static_cast<int>(layout.storages.size() - 1);
    // Stays -1 for a file without records, and that value is what file_record then holds.
    int first = -1;
    for (const DataItem& record : file.data_items) {
      if (record.is_88_level || record.level == 66) continue;
      const int index = layouter.lay_out_record(record, DataSection::FILE, storage);
      if (first < 0) first = index;
    }
    std::string upper = file.select_name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Keyed by the upper-cased SELECT name, not the FD name.
    layout.file_record[upper] = first;
  }
  layouter.lay_out_section(program.working_storage, DataSection::WORKING);
  layouter.lay_out_section(program.local_storage, DataSection::LOCAL);
  layouter.lay_out_section(program.linkage_section, DataSection::LINKAGE);
  // Runs after all sections are laid out, so index names take what is left of the Java names and
  // can point at their table by its final position.
  for (std::size_t i = 0; i < layout.items.size(); ++i) {
    for (const std::string& index_name : layout.items[i].indexed_by) {
      // The first table to declare an index name keeps it; a later one with the same name adds no
      // second index.
      if (layout.index_by_name.count(index_name)) continue;
      layout.index_by_name[index_name] = static_cast<int>(layout.indexes.size());
      layout.indexes.push_back(IndexName{index_name, unique_java_name(index_name, used_names), static_cast<int>(i)});
    }
  }
  return layout;
}

}  // namespace cobridge::runnable

/*
 * Checks how one COBOL data item becomes a Java field: its Java type, its initial value written as
 * Java source text, and its list size. A table of cases drives _convert_value alone, and a second
 * one drives _data_item_to_field, where the converted value appears together with the type derived
 * from picture and usage. The remaining tests pin what is kept from the COBOL source and the
 * default values of the options and model types.
 */
#include <gtest/gtest.h>

#include "oop_transformer/cobol_fixtures.hpp"
#include "transform_support.hpp"

namespace cobridge {
namespace {

using fixtures::item;
using fixtures::with_usage;

// Here type is the Java type name as text, and expected is the exact source text to be written, so
// a Java string literal includes its own quotes.
struct ValueCase {
  std::string value;
  std::string type;
  std::string expected;
};

// Figurative words are recognised first, after trimming and upper-casing, so SPACES gives an empty
// string literal even for an int. ZERO alone looks at the type. Text that only resembles such a
// word, like "ZERO ZERO", goes on to the rule for its type: as an int it is not a number and
// becomes 0. For "1+2" the plus is dropped, which leaves 12.
TEST(ConvertValue, FigurativeWordsIntegersDecimalsAndText) {
  const ValueCase cases[] = {
      {"SPACES", "int", "\"\""},
      {" space ", "String", "\"\""},
      {"zeroes", "String", "\"\""},
      {"ZEROS", "short", "\"\""},
      {"ZERO", "long", "0"},
      {"ZERO", "java.math.BigDecimal", "BigDecimal.ZERO"},
      {"\u3000ZERO", "int", "0"},
      {"HIGH-VALUES", "String", "0xFF"},
      {"high-value", "java.math.BigDecimal", "0xFF"},
      {"LOW-VALUE", "int", "0x00"},
      {"\u017fpace", "String", "\"\""},  // the long s upper-cases to S
      {"\t spaces ", "int", "\"\""},
      {"HIGH-VALUESS", "String", "\"HIGH-VALUESS\""},
      {"ZERO ZERO", "int", "0"},
      // Integers: every "+" dropped, then optional blanks, minus and digits.
      {"+042", "int", "42"},
      {"1+2", "int", "12"},
      {" 12 ", "int", "12"},
      {"\u300012", "long", "12"},
      {"-007", "long", "-7"},
      {"-0", "int", "0"},
      {"0000", "int", "0"},
      {"12.5", "int", "0"},
      {"5-", "int", "0"},
      {"- 5", "int", "0"},
      {"1,000", "int", "0"},
      {"", "int", "0"},
      {"ABC", "long", "0"},
      // Beyond an int a suffix, beyond a long a BigDecimal, so the literal parses.
      {"0001234567890123456789012345678901234567890", "long",
       "new java.math.BigDecimal(\"1234567890123456789012345678901234567890\")"},
      {"-99999999999999999999", "long", "new java.math.BigDecimal(\"-99999999999999999999\")"},
      {"99999999999", "int", "99999999999L"},
      {"-2147483648", "int", "-2147483648L"},
      // Decimals and everything else keep the text exactly as stored.
      {"1.25", "java.math.BigDecimal", "new BigDecimal(\"1.25\")"},
      {" 1.25", "BigDecimal", "new BigDecimal(\" 1.25\")"},
      {"12", "short", "\"12\""},
      {"1.5", "double", "\"1.5\""},
      {"QUOTE", "String", "\"QUOTE\""},
      {"a\"b\\c", "String", "\"a\\\"b\\\\c\""},
      {"x\"y", "java.math.BigDecimal", "new BigDecimal(\"x\\\"y\")"},
      {"", "String", "\"\""},
  };
  for (const ValueCase& c : cases) {
    // The value and type are streamed because the rows share one line of code; a failure would not
    // otherwise tell which row it was.
    EXPECT_EQ(_convert_value(c.value, c.type), c.expected) << c.value << " as " << c.type;
  }
}

// One item may appear in two rows that differ only in use_big_decimal, which shows whether the
// option matters for it.
struct FieldCase {
  DataItem item;
  bool use_big_decimal;
  std::string expected;  // field summary
};

// The option changes only the COMP-2 item, from BigDecimal to double. A picture with decimals is
// BigDecimal either way, and COMP-1 stays float even with the option on. Among whole numbers 9(12)
// fits a long while 9(19) becomes BigDecimal. WS-CODE has an empty value and so an initialiser;
// WS-S has no value and gets none.
TEST(DataItemToField, TypeInitialValueAndList) {
  const FieldCase cases[] = {
      {item(5, "WS-AMT", "9(5)V99", "1.25"), true, "wsAmt BigDecimal = new BigDecimal(\"1.25\")"},
      {item(5, "WS-AMT", "9(5)V99", "1.25"), false, "wsAmt BigDecimal = new BigDecimal(\"1.25\")"},
      {item(5, "WS-BIG", "9(19)", "ZERO"), true, "wsBig BigDecimal = BigDecimal.ZERO"},
      {with_usage(item(5, "WS-F", "", "1.5"), "COMP-2"), true, "wsF BigDecimal = new BigDecimal(\"1.5\")"},
      {with_usage(item(5, "WS-F", "", "1.5"), "COMP-2"), false, "wsF double = \"1.5\""},
      {with_usage(item(5, "WS-S", ""), "COMP-1"), true, "wsS float"},
      {item(5, "WS-CODE", "X(3)", "", 4), true, "wsCode String = \"\" [list 4]"},
      {item(77, "WS-N", "9(12)", "+7"), true, "wsN long = 7"},
  };
  for (const FieldCase& c : cases) {
    TransformOptions options;
    options.use_big_decimal = c.use_big_decimal;
    // The summary helper takes a class, so the field is wrapped in one.
    JavaClass holder;
    holder.fields.push_back(_data_item_to_field(c.item, options));
    EXPECT_EQ(fixtures::field_summaries(holder).front(), c.expected) << c.item.name;
  }
}

// The mixed-case name and lower-case picture show that the originals are stored exactly as
// written, not normalised.
TEST(DataItemToField, KeepsCobolOriginAndDefaults) {
  const JavaField field = _data_item_to_field(item(5, "ws-Name", "x(10)"), TransformOptions());
  EXPECT_EQ(field.original_cobol_name, "ws-Name");
  EXPECT_EQ(field.original_picture, "x(10)");
  EXPECT_EQ(field.access, "private");
  EXPECT_FALSE(field.initial_value.has_value());
  EXPECT_FALSE(field.is_constant);
  EXPECT_TRUE(field.comment.empty());
}

TEST(ModelDefaults, OptionsFieldsAndMethods) {
  const TransformOptions options;
  EXPECT_EQ(options.package_name, "com.migrated");
  EXPECT_EQ(options.vendor_type, "standard");
  for (bool on : {options.generate_getters_setters, options.use_big_decimal, options.generate_javadoc,
                  options.generate_toString, options.extract_data_classes, options.extract_enums,
                  options.extract_file_handlers, options.group_related_paragraphs}) {
    EXPECT_TRUE(on);
  }
  // Only the leading members are given, by position, so the others must come from their defaults.
  // Reordering the members of JavaField or JavaMethod would change what these initialisers set.
  const JavaField field{"x", "int"};
  EXPECT_EQ(field.access, "private");
  EXPECT_FALSE(field.is_array || field.is_constant || field.initial_value.has_value());
  const JavaMethod method{"run"};
  EXPECT_EQ(method.access, "public");
  EXPECT_EQ(method.return_type, "void");
  EXPECT_TRUE(method.parameters.empty() && method.body_statements.empty() && !method.is_main_entry);
}

}  // namespace
}  // namespace cobridge

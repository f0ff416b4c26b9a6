// OopTransformer turns one parsed CobolProgram into a JavaProject under the
// batch's options. It keeps no state between programs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cobol_parser/program_model.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

class OopTransformer {
 public:
  explicit OopTransformer(TransformOptions options = {});

  const TransformOptions& options() const { return options_; }

  // The project's methods refer to the program's statement lists: keep the
  // program alive while the project is in use.
  JavaProject transform(const CobolProgram& program) const;

  // Main class assembly and field conversion.
  JavaField _data_item_to_field(const DataItem& item) const;
  std::string _convert_value(std::string_view value, std::string_view java_type) const;
  JavaClass _build_main_class(const CobolProgram& program, const JavaProject& project) const;
  void _flatten_group_fields(const DataItem& group, JavaClass& cls) const;

  // Extracted classes.
  std::vector<JavaClass> _extract_data_classes(const CobolProgram& program) const;
  JavaClass _data_item_to_class(const DataItem& group) const;
  std::vector<JavaClass> _extract_enums(const CobolProgram& program) const;
  std::vector<JavaClass> _extract_file_handlers(const CobolProgram& program) const;
  std::vector<JavaClass> _extract_service_classes(const CobolProgram& program, const JavaProject& project) const;

 private:
  TransformOptions options_;
};

}  // namespace cobridge

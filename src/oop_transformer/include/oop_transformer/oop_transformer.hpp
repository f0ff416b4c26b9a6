// OopTransformer turns one parsed CobolProgram into a JavaProject under the
// batch's options. It keeps no state between programs; its steps live in
// transform_support.hpp.
#pragma once

#include "cobol_parser/program_model.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

class OopTransformer {
 public:
  explicit OopTransformer(TransformOptions options = {});

  // The project's methods refer to the program's statement lists: keep the
  // program alive while the project is in use.
  JavaProject transform(const CobolProgram& program) const;

 private:
  TransformOptions options_;
};

}  // namespace cobridge

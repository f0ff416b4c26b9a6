// Renders the Java class model as source text: package and import lines, class
// comment, and the bodies of enumerations, data classes and regular classes,
// with method bodies from the statement translation. Each renderer writes its
// lines into the sink; `depth` is the nesting depth of its first line. Only the
// options that switch comments, accessors and toString are read. Internal to the
// Java generator.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cobol_parser/program_model.hpp"
#include "line_sink.hpp"
#include "oop_transformer/java_model.hpp"

namespace cobridge {

// The whole text of the class's file, lines joined by "\n". Throws when the text
// would exceed the size limit of a generated file (render_limits.hpp). When
// given, `statements_as_comments` receives the number of statements that the
// text holds only as comments, and `origins` the COBOL lines its lines came from.
std::string _generate_class(const JavaClass& cls, const TransformOptions& options,
                            std::size_t* statements_as_comments = nullptr, ClassLineOrigins* origins = nullptr);
// Renders the class and writes it into its package folder below `output_folder`;
// returns the file's real path. Throws what contained_class_path throws.
std::filesystem::path _write_class(const JavaClass& cls, const std::filesystem::path& output_folder,
                                   const TransformOptions& options);

void _generate_enum(LineSink& out, const JavaClass& cls);
void _generate_data_class(LineSink& out, const JavaClass& cls, const TransformOptions& options);
void _generate_regular_class(LineSink& out, const JavaClass& cls, const TransformOptions& options);
void _generate_field(LineSink& out, const JavaField& field, int depth, const TransformOptions& options);
void _generate_getter(LineSink& out, const JavaField& field, int depth);
void _generate_setter(LineSink& out, const JavaField& field, int depth);
void _generate_toString(LineSink& out, const JavaClass& cls, int depth);
void _generate_method(LineSink& out, const JavaMethod& method, int depth, const TransformOptions& options);

// The element type of a list field: primitive types boxed, others unchanged.
std::string _box_type(std::string_view type_name);
// What the constructor assigns to a field, if anything.
std::optional<std::string> _get_field_initializer(const JavaField& field);
// Whether a statement of the type stands in the list or anywhere nested in it.
bool _has_statement_type(std::span<const Statement> statements, StatementType type);

}  // namespace cobridge

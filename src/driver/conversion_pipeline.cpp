/*
 * Carries one source file through reading, parsing, transforming and rendering by handing each
 * step to a parser, transformer or generator built once from the settings. The caller drives the
 * order: text from read goes into a parse call, the resulting program into transform, and that
 * project into render. Failures leave these steps as exceptions, which the free functions at the
 * end turn into a short message or an indented trace of causes.
 */
#include "driver/conversion_pipeline.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "cobol_parser/source_reader.hpp"

namespace cobridge {

namespace fs = std::filesystem;

// The workers are built from settings_ because the parameter has already been moved from.
ConversionPipeline::ConversionPipeline(PipelineSettings settings)
    : settings_(std::move(settings)),
      parser_(settings_.encoding),
      transformer_(settings_.options),
      generator_(settings_.options) {
  parser_.set_copybook_dirs(settings_.copybook_dirs);
  parser_.set_source_format(settings_.source_format);
}

std::string ConversionPipeline::read(const SourceFile& file) const {
  return read_source_text(file.path.string(), settings_.encoding);
}

CobolProgram ConversionPipeline::parse(const SourceFile& file, std::string text) {
  return parser_.parse_file(file.path.string(), std::move(text));
}

std::vector<CobolProgram> ConversionPipeline::parse_programs(const SourceFile& file, std::string text) {
  return parser_.parse_file_programs(file.path.string(), std::move(text));
}

VendorType ConversionPipeline::detect_dialect(std::string_view text) { return detect_vendor(text); }

JavaProject ConversionPipeline::transform(const CobolProgram& program) const { return transformer_.transform(program); }

fs::path ConversionPipeline::output_folder(const SourceFile& file) const {
  // An empty root would send files of sub-folders into the working directory
  // while files at the top fail: refuse it for every file alike.
  const fs::path& root = settings_.output_root;
  if (root.empty()) throw std::runtime_error("Output folder is empty");
  // Both spellings of the top folder give the root itself, so no path ends in "/."; root "out"
  // with folder "a/b" gives "out/a/b".
  if (file.relative_folder.empty() || file.relative_folder == ".") return root;
  return root / file.relative_folder;
}

RenderedProject ConversionPipeline::render(const JavaProject& project) const {
  return generator_.render_project(project);
}

std::string ConversionPipeline::render_class(const JavaClass& cls) const { return generator_.generate_class(cls); }

std::string vendor_label(VendorType vendor) {
  if (auto name = vendor_display_name(vendor)) return std::string(*name);
  return std::string(vendor_code(vendor));
}

namespace {

std::string demangled(const std::type_info* type) {
  if (type == nullptr) return "unknown exception";
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type->name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type->name());
}

// Describes the exception being handled, then its nested causes, one line each.
void describe_current(std::string& trace, int depth) {
  // Depth 0 indents by two spaces, depth 1 by four.
  std::string indent(2 + 2 * static_cast<std::size_t>(depth), ' ');
  std::string type = demangled(abi::__cxa_current_exception_type());
  try {
    // Rethrows the exception in flight to reach its message; outside a catch handler this would
    // terminate the program.
    throw;
  } catch (const std::exception& e) {
    trace += indent + (depth > 0 ? "caused by " : "") + type + ": " + e.what() + "\n";
    try {
      // Does nothing when no cause is nested, which ends the recursion.
      std::rethrow_if_nested(e);
    } catch (...) {
      // Inside this handler the nested cause is the current exception, so the call describes that
      // one.
      describe_current(trace, depth + 1);
    }
  } catch (...) {
    trace += indent + (depth > 0 ? "caused by " : "") + type + "\n";
  }
}

}  // namespace

std::string failure_message(const std::exception_ptr& failure) {
  try {
    // The pointer must not be null.
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

std::string failure_trace(const std::exception_ptr& failure, const fs::path& file, std::string_view step) {
  std::string trace = std::string("cobridge: ") + std::string(step) + " failed for " + file.string() + "\n";
  try {
    std::rethrow_exception(failure);
  } catch (...) {
    // Must run inside the handler, since it takes the exception from there and not as an argument.
    describe_current(trace, 0);
  }
  return trace;
}

}  // namespace cobridge

// One file's trip through the per-file pipeline, the same for the command line and
// the window: read and parse, set the dialect, transform, render, settle the class
// names, write. What happens is told to a ConversionObserver; what the batch needs
// afterwards comes back as a FileResult.
#pragma once

#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "driver/class_registry.hpp"
#include "driver/conversion_observer.hpp"
#include "driver/conversion_pipeline.hpp"
#include "java_generator/class_file_writing.hpp"

namespace cobridge {

// How a file's classes are put in place. By default each one is written on its
// own; a batch shares the output folders of its run and stages the files
// for a later commit. With `naming`, the classes are named so that none replaces a
// class file an earlier program of the run wrote (as far as its registry knows);
// with `claims` too, the files written and the naming decisions are noted there,
// and the programs must then be converted in discovery order.
struct ClassPlacement {
  OutputFolders* folders = nullptr;
  PlaceClassFile place;
  ClassNaming* naming = nullptr;
  ClassRegistry* claims = nullptr;
};

struct FileResult {
  std::exception_ptr failure;                  // null when the file was converted
  std::string_view failed_step;                // the step the failure ended (see ConversionObserver::failed)
  std::vector<std::filesystem::path> written;  // real paths of the class files written, in order

  bool converted() const { return failure == nullptr; }
};

// Converts one file with the pipeline's settings. A failure ends the file: it goes
// to the observer's `failed` and into the result. Throws only what the observer
// throws from `failed`.
FileResult convert_file(ConversionPipeline& pipeline, const SourceFile& file, ConversionObserver& observer,
                        const ClassPlacement& placement = {});

}  // namespace cobridge

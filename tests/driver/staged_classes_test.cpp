// Class files staged by a worker and put in place when the batch settles the
// program; and the registry that tells a later program which files are taken.
#include "driver/staged_classes.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/app_test_support.hpp"
#include "driver/class_registry.hpp"

namespace cobridge {
namespace {

using testing::read_text;
using testing::TempTree;
namespace fs = std::filesystem;

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The class file `name` in `folder`.
ClassTarget target_in(const fs::path& folder, const std::string& name, bool may_exist) {
  return {open_held_folder(folder), name, folder / name, may_exist};
}

TEST(StagedClasses, NothingShowsUntilCommittedAndUnchangedFilesAreLeftAlone) {
  TempTree tree;
  const fs::path same = tree.write("Same.java", "class Same {}");
  const fs::path other = tree.write("Other.java", "class Other {}");
  const auto old_time = fs::last_write_time(same) - std::chrono::hours(1);
  for (const fs::path& file : {same, other}) fs::last_write_time(file, old_time);

  StagedClasses staged;
  staged.place(target_in(tree.path(), "Same.java", true), "class Same {}");
  staged.place(target_in(tree.path(), "Other.java", true), "class Othe2 {}");
  staged.place(target_in(tree.path(), "New.java", false), "class New {}");
  ASSERT_EQ(staged.files().size(), 3u);
  EXPECT_EQ(staged.files()[0].digest, digest_text("class Same {}"));
  EXPECT_EQ(read_text(other), "class Other {}");
  EXPECT_FALSE(fs::exists(tree.path("New.java")));

  staged.commit();
  EXPECT_EQ(staged.committed(), 3u);
  EXPECT_EQ(fs::last_write_time(same), old_time);
  EXPECT_EQ(read_text(other), "class Othe2 {}");
  EXPECT_EQ(read_text(tree.path("New.java")), "class New {}");
  EXPECT_EQ(names_in(tree.path()), (std::vector<std::string>{"New.java", "Other.java", "Same.java"}));
}

// Programs of one folder often share a class: a file an earlier program of the
// run left with the same text is not written again; other text is.
TEST(StagedClasses, AFileTheRunLeftWithTheSameTextIsNotWrittenAgain) {
  TempTree tree;
  const fs::path shared = tree.write("Shared.java", "class Shared {}");
  const auto old_time = fs::last_write_time(shared) - std::chrono::hours(1);
  fs::last_write_time(shared, old_time);
  ClassRegistry registry;
  registry.claim({{shared, digest_text("class Shared {}")}}, "A.cbl");

  StagedClasses same;
  // Listed before the first program wrote it: the target looks absent.
  same.place(target_in(tree.path(), "Shared.java", false), "class Shared {}", &registry);
  same.commit();
  EXPECT_EQ(fs::last_write_time(shared), old_time);
  ASSERT_EQ(same.files().size(), 1u);
  EXPECT_EQ(same.files()[0].digest, digest_text("class Shared {}"));

  StagedClasses other;
  other.place(target_in(tree.path(), "Shared.java", false), "class Shared { int a; }", &registry);
  other.commit();
  EXPECT_EQ(read_text(shared), "class Shared { int a; }");
  EXPECT_EQ(names_in(tree.path()), (std::vector<std::string>{"Shared.java"}));
}

TEST(StagedClasses, DiscardedOrFailedFilesLeaveNoTemporary) {
  TempTree tree;
  StagedClasses dropped;
  dropped.place(target_in(tree.path(), "A.java", false), "class A {}");
  dropped.discard();
  EXPECT_TRUE(names_in(tree.path()).empty());

  // The second target becomes a folder before the commit: the first file stays.
  StagedClasses failing;
  failing.place(target_in(tree.path(), "B.java", false), "class B {}");
  failing.place(target_in(tree.path(), "C.java", false), "class C {}");
  failing.place(target_in(tree.path(), "D.java", false), "class D {}");
  fs::create_directories(tree.path("C.java/inside"));
  EXPECT_THROW(failing.commit(), std::runtime_error);
  EXPECT_EQ(failing.committed(), 1u);
  EXPECT_EQ(names_in(tree.path()), (std::vector<std::string>{"B.java", "C.java"}));
}

TEST(ClassRegistry, OtherTextTakesAFileAndTheSameTextSharesIt) {
  ClassRegistry registry;
  const ClassFile first{"/out/Pay.java", digest_text("class Pay { int a; }")};
  const ClassFile same{"/out/Pay.java", digest_text("class Pay { int a; }")};
  const ClassFile other{"/out/Pay.java", digest_text("class Pay { int b; }")};
  EXPECT_EQ(registry.taken_by(first), std::nullopt);
  EXPECT_FALSE(registry.is_claimed(first.path));

  registry.claim({first}, "a/PAY.cbl");
  EXPECT_TRUE(registry.is_claimed(first.path));
  EXPECT_EQ(registry.taken_by(same), std::nullopt);
  EXPECT_EQ(registry.taken_by(other), "a/PAY.cbl");

  // A program sharing the file leaves it to the first; one that writes a path
  // twice leaves its later text there.
  registry.claim({same}, "a/PAY2.cbl");
  EXPECT_EQ(registry.taken_by(other), "a/PAY.cbl");
  const ClassFile twice_first{"/out/Rec.java", digest_text("class Rec { int a; }")};
  const ClassFile twice_later{"/out/Rec.java", digest_text("class Rec { int b; }")};
  registry.claim({twice_first, twice_later}, "b/REC.cbl");
  EXPECT_EQ(registry.taken_by(twice_later), std::nullopt);
  EXPECT_EQ(registry.taken_by(twice_first), "b/REC.cbl");

  EXPECT_EQ(class_rename_warning({ClassKind::MAIN, "Pay", "Pay_2", "a/PAY.cbl"}),
            "  Warning: Class name taken: Pay already written for a/PAY.cbl; this program's class is Pay_2\n");
}

// Workers name classes ahead of their turn against what is settled so far; in its
// turn a program's names stand only if naming them again gives the same.
TEST(ClassNaming, NamesGivenAheadStandWhenTheirTurnGivesThemAgain) {
  ClassRegistry registry;
  const fs::path wanted = "/out/X.java";
  registry.claim({{wanted, digest_text("class X { a }")}}, "A.cbl");
  const TextDigest shape_s = digest_text("class \x01 { s }");
  const TextDigest shape_t = digest_text("class \x01 { t }");

  ClassNaming b(registry), c(registry), d(registry);
  EXPECT_EQ(b.new_name(wanted, "X", shape_s), "X_2");
  EXPECT_EQ(b.new_name(wanted, "X", shape_s), "X_2");  // asked twice, decided once
  EXPECT_EQ(c.new_name(wanted, "X", shape_s), "X_2");
  EXPECT_EQ(d.new_name(wanted, "X", shape_t), "X_2");
  ASSERT_EQ(b.decisions().size(), 1u);

  // B settles first: its names stand and are noted.
  EXPECT_TRUE(replays(registry, b.decisions()));
  registry.claim({{"/out/X_2.java", digest_text("class X_2 { s }")}}, "B.cbl");
  registry.adopt(b.decisions());
  // C's class has B's shape: it shares B's name. D's has another: its name no longer stands.
  EXPECT_TRUE(replays(registry, c.decisions()));
  EXPECT_FALSE(replays(registry, d.decisions()));
  ClassNaming in_turn(registry);
  EXPECT_EQ(in_turn.new_name(wanted, "X", shape_t), "X_3");
  EXPECT_FALSE(takes_a_claimed_file(registry, {{"/out/X_2.java", digest_text("class X_2 { s }")}}));
  EXPECT_TRUE(takes_a_claimed_file(registry, {{"/out/X_2.java", digest_text("class X_2 { t }")}}));
}

// Named ahead, a program may find a file taken by a pending program that its
// turn finds written by an earlier one: the warning would name the wrong owner,
// so the names do not stand.
TEST(ClassNaming, NamesGivenAheadStandOnlyWhenTheOwnerIsTheSame) {
  ClassRegistry registry;
  const ClassFile pending_text{"/out/Key.java", digest_text("class Key { p }")};
  const ClassFile mine{"/out/Key.java", digest_text("class Key { m }")};
  registry.publish(2, {{pending_text}, {}, "C.cbl"});

  ClassNaming ahead(registry, 3);
  EXPECT_EQ(ahead.taken_by(mine), "C.cbl");
  ASSERT_EQ(ahead.taken_files().size(), 1u);

  // B, before C, writes the file first; C will be renamed in its turn.
  registry.claim({{"/out/Key.java", digest_text("class Key { b }")}}, "B.cbl");
  registry.withdraw(2);
  EXPECT_FALSE(owners_hold(registry, ahead.taken_files()));
  ClassNaming in_turn(registry);
  EXPECT_EQ(in_turn.taken_by(mine), "B.cbl");
  EXPECT_TRUE(owners_hold(registry, in_turn.taken_files()));
}

}  // namespace
}  // namespace cobridge

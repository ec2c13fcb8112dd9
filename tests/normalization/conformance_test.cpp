// Unicode's own normalisation test data, read from the system's Unicode Character Database.

#include <gtest/gtest.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "normalization/unicode_normalization.h"
#include "platform/framework/text.h"

namespace nolv::UnicodeNormalization {
namespace {

// Compressed data file; the suite is skipped when it is absent.
constexpr const char* kTestData = "/usr/share/unicode/NormalizationTest.txt.bz2";

using Columns = std::array<std::string, 5>;  // source, NFC, NFD, NFKC, NFKD

// "1E0A 0323" to UTF-8.
std::string FromHex(const std::string& field) {
  // Each hex code point is appended as a UChar32, so supplementary ones become surrogate pairs
  // before the UTF-8 conversion.
  icu::UnicodeString text;
  std::istringstream in(field);
  std::string hex;
  while (in >> hex) text.append(static_cast<UChar32>(std::stoul(hex, nullptr, 16)));
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

std::vector<Columns> ReadTestData() {
  std::vector<Columns> rows;
  std::unique_ptr<FILE, decltype(&pclose)> pipe(
      popen((std::string("bzip2 -dc ") + kTestData).c_str(), "r"), &pclose);
  // If popen fails the rows stay empty and SetUp's size check fails the tests.
  if (!pipe) return rows;
  std::string line;
  std::array<char, 4096> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe.get()) != nullptr) {
    line = buffer.data();
    // '#' marks comments and '@' part headers, neither of them data.
    if (line.empty() || line[0] == '#' || line[0] == '@') continue;
    const auto fields = framework::SplitB(line, ";");
    // A data line splits into at least six pieces, five columns and the rest of the line, so
    // shorter lines are skipped.
    if (fields.size() < 6) continue;
    Columns row;
    for (std::size_t i = 0; i < 5; ++i) row[i] = FromHex(fields[i]);
    rows.push_back(std::move(row));
  }
  return rows;
}

bool HasProtected(const std::string& text) {
  const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
  // True when the text holds at least one character of the exclusion set.
  return ExclusionSet().containsNone(u) == false;
}

class ConformanceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Read once for the whole suite; a null pointer means the file was missing and tells SetUp to
    // skip.
    if (std::filesystem::exists(kTestData)) rows_ = new std::vector<Columns>(ReadTestData());
  }
  static void TearDownTestSuite() {
    delete rows_;
    rows_ = nullptr;
  }
  void SetUp() override {
    if (rows_ == nullptr) GTEST_SKIP() << kTestData << " is missing (package unicode-data)";
    // Guards against a failed or truncated read giving too few rows to mean anything.
    ASSERT_GT(rows_->size(), 10000u) << "test data could not be read";
  }
  static std::vector<Columns>* rows_;
};

std::vector<Columns>* ConformanceTest::rows_ = nullptr;

TEST_F(ConformanceTest, PlainFormsMatchUnicode) {
  for (const auto& c : *rows_) {
    // NFC and NFD are checked from the source, NFC and NFD columns; NFKC and NFKD from all five.
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(Form("NFC", c[i]), c[1]) << "NFC of column " << i + 1 << ": " << c[0];
      ASSERT_EQ(Form("NFD", c[i]), c[2]) << "NFD of column " << i + 1 << ": " << c[0];
    }
    for (int i = 0; i < 5; ++i) {
      ASSERT_EQ(Form("NFKC", c[i]), c[3]) << "NFKC of column " << i + 1 << ": " << c[0];
      ASSERT_EQ(Form("NFKD", c[i]), c[4]) << "NFKD of column " << i + 1 << ": " << c[0];
    }
  }
}

TEST_F(ConformanceTest, SafeNFCIsNFCWhereNothingIsProtected) {
  std::size_t checked = 0;
  for (const auto& c : *rows_) {
    // Rows with a protected character in any of the first three columns are left to the next test.
    if (!HasProtected(c[0]) && !HasProtected(c[1]) && !HasProtected(c[2])) {
      for (int i = 0; i < 3; ++i) ASSERT_EQ(NFC_Safety(c[i]), c[1]) << "column " << i + 1 << ": " << c[0];
      ++checked;
    }
    if (!HasProtected(c[3]) && !HasProtected(c[4])) {
      ASSERT_EQ(NFC_Safety(c[3]), c[3]) << c[0];
      // The NFKD column has to compose back to the NFKC column, as plain NFC does.
      ASSERT_EQ(NFC_Safety(c[4]), c[3]) << c[0];
    }
  }
  EXPECT_GT(checked, 10000u);
}

TEST_F(ConformanceTest, SafeNFCKeepsProtectedTextEquivalent) {
  // Where protected characters are involved the result is not plain NFC, but it must still be
  // canonically equivalent to the input, keep every protected character, and be stable.
  std::size_t checked = 0;
  for (const auto& c : *rows_) {
    for (int i = 0; i < 3; ++i) {
      if (!HasProtected(c[i])) continue;
      const std::string safe = NFC_Safety(c[i]);
      // Canonical equivalence is checked by comparing the result's NFD with the row's NFD column.
      ASSERT_EQ(Form("NFD", safe), c[2]) << "column " << i + 1 << ": " << c[0];
      ASSERT_EQ(NFC_Safety(safe), safe) << c[0];
      const icu::UnicodeString in = icu::UnicodeString::fromUTF8(c[i]);
      const icu::UnicodeString out = icu::UnicodeString::fromUTF8(safe);
      icu::UnicodeString keptIn, keptOut;
      // U16_LENGTH moves two code units past a supplementary code point, so each code point is
      // read once.
      for (int32_t k = 0; k < in.length(); k += U16_LENGTH(in.char32At(k))) {
        if (ExclusionSet().contains(in.char32At(k))) keptIn.append(in.char32At(k));
      }
      for (int32_t k = 0; k < out.length(); k += U16_LENGTH(out.char32At(k))) {
        if (ExclusionSet().contains(out.char32At(k))) keptOut.append(out.char32At(k));
      }
      // The same protected characters must remain, in the same order.
      ASSERT_TRUE(keptIn == keptOut) << c[0];
      ++checked;
    }
  }
  EXPECT_GT(checked, 1000u);
}

}  // namespace
}  // namespace nolv::UnicodeNormalization

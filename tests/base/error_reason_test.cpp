/*
 * Tests that three common file errors read in Japanese, while other codes, even -1, give the same
 * text as strerror.
 */
#include "base/error_reason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

TEST(ErrorReason, FileErrorsReadInJapanese) {
  EXPECT_EQ(ErrorReason(ENOENT), "ファイルまたはフォルダーがありません");
  EXPECT_EQ(ErrorReason(ENOSPC), "デバイスに空き領域がありません");
  EXPECT_EQ(ErrorReason(EACCES), "アクセスが拒否されました");
}

TEST(ErrorReason, OtherErrorsKeepTheLibrarysText) {
  EXPECT_EQ(ErrorReason(ECONNREFUSED), std::strerror(ECONNREFUSED));
  EXPECT_EQ(ErrorReason(-1), std::strerror(-1));
}

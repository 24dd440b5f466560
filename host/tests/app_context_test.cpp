/*
 * Pins the identity, window settings and icon of the built application context, and how it is
 * built: on its own named thread, with a failure ending the process.
 */
#include "app/app_context.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <stdexcept>

#include "shell/app_origin.h"

namespace kelvara {
namespace {

TEST(AppContext, HoldsTheIdentityTheWindowAndItsIcon) {
  const AppContext c = build_app_context();
  EXPECT_EQ(c.product_name, "Kelvara");
  EXPECT_EQ(c.version, "0.3.7");
  EXPECT_EQ(c.package_version.major, 0u);
  EXPECT_EQ(c.package_version.minor, 3u);
  EXPECT_EQ(c.package_version.patch, 7u);
  EXPECT_EQ(c.identifier, "com.dravin.quorvel");
  EXPECT_EQ(c.window.label, "main");
  EXPECT_EQ(c.window.title, "Kelvara");
  EXPECT_EQ(c.window.url, "kelvara://localhost/index.html");
  EXPECT_TRUE(app_origin::is_app_uri(c.window.url));
  EXPECT_EQ(c.window.width, 1480);
  EXPECT_EQ(c.window.height, 920);
  EXPECT_EQ(c.window.min_width, 1120);
  EXPECT_EQ(c.window.min_height, 760);
  EXPECT_EQ(c.icon_size, 32);
  // 32 by 32 pixels at 4 bytes each make 4096.
  EXPECT_EQ(c.icon_rgba.size(), 4096u);
  ASSERT_NE(c.assets, nullptr);
  EXPECT_NE(c.assets->find("/index.html"), nullptr);
}

TEST(AppContext, IsBuiltOnANamedThreadWithAnEightMebibyteStack) {
  std::size_t stack = 0;
  // Linux limits a thread name to 16 bytes, the closing null included.
  char name[16] = {};
  bool other_thread = false;
  const pthread_t caller = pthread_self();
  // The callback runs on the new thread and fills these locals by reference; they are read once
  // the call has returned the context.
  const AppContext c = build_app_context_on_thread([&] {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) == 0) {
      pthread_attr_getstacksize(&attributes, &stack);
      pthread_attr_destroy(&attributes);
    }
    pthread_getname_np(pthread_self(), name, sizeof name);
    other_thread = !pthread_equal(pthread_self(), caller);
    return build_app_context();
  });
  EXPECT_TRUE(other_thread);
  // A range, because the reported size may be a little above the one requested.
  EXPECT_GE(stack, 8u * 1024 * 1024);
  EXPECT_LT(stack, 9u * 1024 * 1024);
  EXPECT_STREQ(name, "app-context");
  EXPECT_EQ(c.window.label, "main");
}

TEST(AppContextDeathTest, AFailedBuildEndsTheProcessWithCode101) {
  // This style runs the test binary afresh for the child instead of continuing from a fork, which
  // suits code that starts threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(build_app_context_on_thread([]() -> AppContext { throw std::runtime_error("the icon is damaged"); }),
              ::testing::ExitedWithCode(101),
              "the generated application context failed during its creation: the icon is damaged");
}

}  // namespace
}  // namespace kelvara

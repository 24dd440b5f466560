#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace kelvara {

// Where the system keeps its machine id, in the order they are tried.
std::span<const std::filesystem::path> default_machine_id_paths();

// Reads the machine id from `file` alone from now on (the test harness gives each device its own).
void use_machine_id_file(const std::filesystem::path& file);

// The machine id (32 lower-case hex digits) from the first of `candidates` that holds one.
// Fails with "Unable to read the machine id" when no file can be read, and with
// "Machine id not found" when files were read but none holds an id.
std::variant<std::string, std::string> read_machine_id(std::span<const std::filesystem::path> candidates);

// This application's identifier of the machine: the machine id itself never leaves it. An
// HMAC-SHA256 keyed with the machine id over a fixed application id, cut to 128 bits and
// written as a version-4 UUID (lower case, 8-4-4-4-12).
std::string app_specific_machine_id(std::string_view machine_id_hex);

}  // namespace kelvara

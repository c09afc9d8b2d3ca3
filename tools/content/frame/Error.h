#pragma once

#include <stdexcept>
#include <string>

namespace content {

/// A fault in the sources. It ends the job that meets it; the other jobs go on, and the build fails.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An error whose message already begins with its file.
class LocatedError : public Error {
public:
    using Error::Error;
};

} // namespace content

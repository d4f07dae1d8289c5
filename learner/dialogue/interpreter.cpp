/*
 * Wraps a consultation program in its command line, header, error reporting and exit status.
 * runInterpreter parses the options, then runs the program's body on a thread with a large stack,
 * or on the calling thread if none can be had. Options, body and status pass through one Run
 * record, which lives on the caller's stack until the thread has been joined. Errors from the body
 * become lines on the console and leave the status at 1.
 */
#include "dialogue/interpreter.h"

#include <pthread.h>

#include <cstdio>
#include <exception>
#include <new>

#include "common/data_reader.h"
#include "common/input_error.h"
#include "common/names_reader.h"
#include "common/output_status.h"

namespace zemri::learner::dialogue {

namespace {

std::string usage(const Interpreter& interpreter) {
    return std::string("usage: ") + interpreter.program + " [-f STEM] [-t] [-v]\n" +
           interpreter.purpose +
           "\n"
           "  -f, --stem STEM   read STEM.names and the saved files of STEM (default DF)\n"
           "  -t, --trace       print " +
           interpreter.traced +
           " first\n"
           "  -v, --verbose     accepted; prints nothing more\n"
           "  -h, --help        this text\n"
           "Answers come one a line from standard input; 'q' after a decision quits.\n";
}

struct Run {
    const Interpreter* interpreter;
    const InterpreterOptions* options;
    // Starts as failure; only a body that returns normally sets 0.
    int status = 1;
};

// Has the signature pthread_create wants. The handlers matter here because an exception that
// leaves a thread's start function ends the whole process.
void* runGuarded(void* arg) {
    Run& r = *static_cast<Run*>(arg);
    Console console(stdin, stdout);
    const std::string title = r.interpreter->title;
    console.print("\n" + title + "\n" + std::string(title.size(), '-') + "\n");
    try {
        r.interpreter->body(*r.options, console);
        r.status = 0;
    } catch (const InputError& e) {
        // An InputError is printed in its own words; the handlers below add \"ERROR: \"
        // themselves.
        console.print(std::string(e.what()) + "\n");
    } catch (const std::bad_alloc&) {
        console.print("ERROR: out of memory\n");
    } catch (const std::exception& e) {
        console.print(std::string("ERROR: ") + e.what() + "\n");
    }
    // Sends out what is still pending, such as an error message that no readLine followed.
    console.flush();
    return nullptr;
}

}  // namespace

// Goes through the arguments in order, so the last stem given wins. -h does not stop the scan: a
// bad argument after it still throws.
InterpreterOptions parseInterpreterOptions(const std::vector<std::string>& args, bool& help) {
    InterpreterOptions options;
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-t" || arg == "--trace") {
            options.trace = true;
        } else if (arg == "-v" || arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "-h" || arg == "--help") {
            help = true;
        } else if (arg == "-f" || arg == "--stem") {
            if (i + 1 >= args.size()) throw UsageError{"option " + arg + " needs a file stem"};
            // Takes the next argument whatever it looks like, so \"-f -t\" sets the stem to
            // \"-t\".
            options.stem = args[++i];
        } else if (arg.rfind("--stem=", 0) == 0) {
            options.stem = arg.substr(7);
        } else if (arg.size() > 2 && arg.rfind("-f", 0) == 0) {
            // The joined form: \"-fgolf\" gives \"golf\". Plain \"-f\" was caught further up.
            options.stem = arg.substr(2);
        } else if (arg.size() > 1 && arg[0] == '-') {
            throw UsageError{"unknown option '" + arg + "'"};
        } else {
            throw UsageError{"unexpected argument '" + arg + "'"};
        }
        // The default stem is not empty, so this fires only for an empty one given by the user, as
        // in \"--stem=\".
        if (options.stem.empty()) throw UsageError{"the file stem is empty"};
    }
    return options;
}

Names readInterpreterNames(const std::string& stem) {
    Names names = readNamesFile(stem + ".names");
    for (const Attribute& a : names.attributes) {
        if (a.kind == AttributeKind::DiscreteCollected) {
            // Called for its effect on names. One reading serves all such attributes, hence the
            // break.
            readDataFile(stem + ".data", names);
            break;
        }
    }
    return names;
}

int runInterpreter(const Interpreter& interpreter, int argc, char** argv) {
    InterpreterOptions options;
    bool help = false;
    try {
        options = parseInterpreterOptions(std::vector<std::string>(argv + 1, argv + argc), help);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "%s: %s\n%s", interpreter.program, e.message.c_str(),
                     usage(interpreter).c_str());
        // Leaves before anything is written to standard output; the message goes to standard
        // error.
        return 2;
    }
    failWritesToClosedPipes();
    if (help) {
        std::fputs(usage(interpreter).c_str(), stdout);
        return finishOutput(interpreter.program, 0);
    }
    // Walking and printing the tree recurse once a level, and a saved tree may
    // be thousands of levels deep: run on a thread with a generous stack.
    Run r{&interpreter, &options};
    pthread_attr_t attr;
    pthread_t thread;
    // The calls run in this order and the chain stops at the first failure, in which case the body
    // runs on the current stack. The size asked for is 2^30 bytes, 1 GiB.
    if (pthread_attr_init(&attr) == 0 &&
        pthread_attr_setstacksize(&attr, std::size_t{1} << 30) == 0 &&
        pthread_create(&thread, &attr, runGuarded, &r) == 0) {
        // r.status may be read only after the join, and r must not go out of scope before it.
        pthread_join(thread, nullptr);
    } else {
        runGuarded(&r);
    }
    return finishOutput(interpreter.program, r.status);
}

}  // namespace zemri::learner::dialogue

# tav_namespace_variables(header rel records faults): reads the C++ header file header (rel in
# the lines it writes) and appends to the variable named by records the name of every variable it defines at namespace level (at the top
# or in a named namespace, on one line or more) as a record is defined, `inline`; to the variable
# named by faults a line for every other namespace-level variable: one declared `extern` (its
# definition elsewhere) or `static`, one in an anonymous namespace (a copy in each source file
# that includes the header), one without `inline` (defined in each of them), and a declaration
# it cannot read. Constants (`constexpr`, or `const` but for a pointer to const), routines,
# types and the members and bodies of records and routines are not variables of the namespace.

# tav_declares_routine(stmt out): out is TRUE when the statement text stmt so far declares a
# routine: an argument list, closed, before any initializer.
function(tav_declares_routine stmt out)
    string(FIND "${stmt} " " = " eq)
    string(FIND "${stmt}" " ( " paren)
    string(REGEX MATCHALL "\\(" opened "${stmt}")
    string(REGEX MATCHALL "\\)" closed "${stmt}")
    list(LENGTH opened opened)
    list(LENGTH closed closed)
    if(paren GREATER_EQUAL 0 AND (eq LESS 0 OR paren LESS eq) AND opened EQUAL closed)
        set(${out} TRUE PARENT_SCOPE)
    else()
        set(${out} FALSE PARENT_SCOPE)
    endif()
endfunction()

# tav_namespace_statement(stmt scope kind name): what a statement stmt ended at namespace level
# declares (its tokens joined by blanks, each block as "{}"; scope a letter for each namespace it
# lies in, n named, a anonymous): kind is none (no variable), record, extern, static, anonymous,
# noinline or unreadable, and name the variable's.
function(tav_namespace_statement stmt scope kind name)
    set(s "${stmt}")
    # A template's parameters are not the declaration's.
    while(s MATCHES "^template <")
        string(REGEX REPLACE "^template " "" s "${s}")
        string(REPLACE " " ";" words "${s}")
        set(depth 0)
        set(rest "")
        foreach(w IN LISTS words)
            if(depth LESS 0)
                list(APPEND rest "${w}")
            elseif(w STREQUAL "<")
                math(EXPR depth "${depth} + 1")
            elseif(w STREQUAL ">")
                math(EXPR depth "${depth} - 1")
                if(depth EQUAL 0)
                    set(depth -1)
                endif()
            endif()
        endforeach()
        list(JOIN rest " " s)
    endwhile()
    # A type defined in the declaration stands as the word type: what follows it is a variable.
    string(REGEX REPLACE
           "(^| )(struct|class|union|enum)( class| struct)?( [A-Za-z_][A-Za-z0-9_]*)?( :[^{]*)? {}"
           "\\1type" s "${s}")
    tav_declares_routine("${s}" routine)
    set(${kind} none PARENT_SCOPE)
    if(s MATCHES "^(type|((struct|class|union|enum|typedef|using|static_assert|friend) .*))?$")
        return()  # nothing, or a type
    elseif(s MATCHES "(^| )constexpr( |$)")
        return()  # a constant
    elseif(routine)
        return()  # a routine
    endif()
    # The declarator's name ends the part before the initializer or the array bounds.
    string(REGEX REPLACE " ({}|=|@LB@).*$" "" head "${s}")
    if(head MATCHES "(^| )const( [^*]*)?$")
        return()  # a constant (const, and not a pointer to const)
    endif()
    # One declarator: no comma but in template arguments or parentheses.
    set(outer "${s}")
    while(outer MATCHES "<[^<>]*>|\\([^()]*\\)")
        string(REGEX REPLACE "<[^<>]*>|\\([^()]*\\)" "" outer "${outer}")
    endwhile()
    if(outer MATCHES "," OR NOT head MATCHES " ([A-Za-z_][A-Za-z0-9_]*)$")
        set(${kind} unreadable PARENT_SCOPE)
        return()
    endif()
    set(${name} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    if(head MATCHES "(^| )extern ")
        set(${kind} extern PARENT_SCOPE)
    elseif(head MATCHES "(^| )static ")
        set(${kind} static PARENT_SCOPE)
    elseif(scope MATCHES "a")
        set(${kind} anonymous PARENT_SCOPE)
    elseif(NOT head MATCHES "(^| )inline ")
        set(${kind} noinline PARENT_SCOPE)
    else()
        set(${kind} record PARENT_SCOPE)
    endif()
endfunction()

# What each kind of fault says, after the variable's header and name.
set(tav_fault_extern "is declared extern, its definition elsewhere")
set(tav_fault_static "is declared static, a copy in each source file that includes the header")
set(tav_fault_anonymous
    "is declared in an anonymous namespace, a copy in each source file that includes the header")
set(tav_fault_noinline
    "is defined without inline, once in each source file that includes the header")

function(tav_namespace_variables header rel records_var faults_var)
    set(records "${${records_var}}")
    set(faults "${${faults_var}}")
    file(READ "${header}" text)
    string(REPLACE "\\\n" " " text "${text}")
    string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" text "${text}")  # directives
    string(REPLACE ";" "@SC@" text "${text}")
    string(REPLACE "[" "@LB@" text "${text}")
    string(REPLACE "]" "@RB@" text "${text}")
    # The tokens: comments, string and character literals, names, numbers, punctuation.
    string(CONCAT token "//[^\n]*|/\\*([^*]|\\*+[^*/])*\\*+/|"
           "\"([^\"\\\\\n]|\\\\.)*\"|'([^'\\\\\n]|\\\\.)*'|"
           "[A-Za-z_][A-Za-z0-9_]*|[0-9][A-Za-z0-9_.]*|@SC@|@LB@|@RB@|::|[^ \t\r\n]")
    string(REGEX MATCHALL "${token}" tokens "${text}")
    set(scope "")   # a letter for each namespace open: n named, a anonymous
    set(inner 0)    # blocks open inside the statement (bodies, members, initializers)
    set(stmt "")
    foreach(t IN LISTS tokens)
        if(t MATCHES "^/[/*]")
            continue()  # a comment
        elseif(t MATCHES "^[\"']")
            set(t "\"\"")
        endif()
        if(inner GREATER 0)
            if(t STREQUAL "{")
                math(EXPR inner "${inner} + 1")
            elseif(t STREQUAL "}")
                math(EXPR inner "${inner} - 1")
                if(inner EQUAL 0)
                    # A routine's body ends its definition; any other block (an initializer,
                    # also one of an argument's default) is part of one.
                    tav_declares_routine("${stmt}" routine)
                    string(APPEND stmt " {}")
                    if(routine)
                        set(stmt "")
                    endif()
                endif()
            endif()
            continue()
        endif()
        if(t STREQUAL "{")
            if(stmt MATCHES "^(inline )?namespace [A-Za-z_][A-Za-z0-9_: ]*$"
               OR stmt STREQUAL "extern \"\"")
                string(APPEND scope "n")
                set(stmt "")
            elseif(stmt MATCHES "^(inline )?namespace$")
                string(APPEND scope "a")
                set(stmt "")
            else()
                set(inner 1)
            endif()
        elseif(t STREQUAL "}")
            string(REGEX REPLACE ".$" "" scope "${scope}")
            set(stmt "")
        elseif(t STREQUAL "@SC@")
            tav_namespace_statement("${stmt}" "${scope}" kind name)
            if(kind STREQUAL "record")
                list(APPEND records "${name}")
            elseif(kind STREQUAL "unreadable")
                string(CONCAT fault "${rel}: \"${stmt}\" is no record this check can read (a "
                       "record is declared as inline name_t name{})")
                list(APPEND faults "${fault}")
            elseif(NOT kind STREQUAL "none")
                string(CONCAT fault "${rel}: ${name} ${tav_fault_${kind}}: a record is defined "
                       "once, in its header, as inline name_t name{}")
                list(APPEND faults "${fault}")
            endif()
            set(stmt "")
        elseif(stmt STREQUAL "")
            set(stmt "${t}")
        else()
            string(APPEND stmt " ${t}")
        endif()
    endforeach()
    set(${records_var} "${records}" PARENT_SCOPE)
    set(${faults_var} "${faults}" PARENT_SCOPE)
endfunction()

# tav_guide_section_lines(guide heading out): the lines of the section "## <heading>" of the
# Markdown file guide, up to the next heading, as a list (a ";" of the text read as ",", brackets
# as parentheses, so that no line splits or joins). Fails when the file has no such section.
function(tav_guide_section_lines guide heading out)
    file(READ "${guide}" text)
    string(FIND "${text}" "\n## ${heading}\n" at)
    if(at LESS 0)
        message(FATAL_ERROR "${guide} has no section \"${heading}\"")
    endif()
    string(SUBSTRING "${text}" ${at} -1 section)
    string(SUBSTRING "${section}" 1 -1 section)
    string(FIND "${section}" "\n## " next)
    string(SUBSTRING "${section}" 0 ${next} section)
    string(REPLACE ";" "," section "${section}")
    string(REPLACE "[" "(" section "${section}")
    string(REPLACE "]" ")" section "${section}")
    string(REPLACE "\n" ";" lines "${section}")
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

# tav_guide_quoted(text out): the words of text quoted as code (`name`), without the quotes.
function(tav_guide_quoted text out)
    string(REGEX MATCHALL "`[^`]+`" quoted "${text}")
    list(TRANSFORM quoted REPLACE "`" "")
    set(${out} "${quoted}" PARENT_SCOPE)
endfunction()

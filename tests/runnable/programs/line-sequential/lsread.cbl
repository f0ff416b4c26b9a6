       >>SOURCE FORMAT FREE
*> Reads a text file line by line: short lines are padded, long lines
*> cut, carriage returns dropped (inside a line too), tabs kept, a last
*> line without a line feed read.
identification division.
program-id. lsread.
environment division.
input-output section.
file-control.
    select names-file assign to "names.txt"
        organization is line sequential
        file status is names-status.
    select copy-file assign to "copy.txt"
        organization is line sequential
        file status is copy-status.
data division.
file section.
fd names-file.
01 name-record pic x(12).
fd copy-file.
01 copy-record.
   05 copy-number pic 9(2).
   05 filler      pic x value ":".
   05 copy-text   pic x(12).
   05 filler      pic x(5).
working-storage section.
01 names-status pic xx.
01 copy-status  pic xx.
01 line-count   pic 9(2) value 0.
01 end-of-names pic x value "n".
   88 no-more-names value "y".
procedure division.
main.
    open input names-file
    display "open input: " names-status
    open output copy-file
    perform until no-more-names
        read names-file
            at end
                set no-more-names to true
                display "at end: " names-status
            not at end
                add 1 to line-count
                display "[" name-record "] " names-status
                move line-count to copy-number
                move ":" to copy-record(3:1)
                move name-record to copy-text
                move spaces to copy-record(15:)
                write copy-record
        end-read
    end-perform
    read names-file
    display "read after end: " names-status
    close names-file copy-file
    display "lines: " line-count
    goback.

       identification division.
       program-id. moverule.
      * MOVE by the categories of sender and receiver: alignment,
      * padding, truncation, JUSTIFIED, editing and de-editing, group
      * moves, figurative constants, ALL literals, reference modification.
       data division.
       working-storage section.
       01 ws-short          pic x(3).
       01 ws-long           pic x(8).
       01 ws-just           pic x(6) justified right.
       01 ws-num            pic 9(4).
       01 ws-snum           pic s9(3)v9.
       01 ws-dec            pic 9(2)v9(3).
       01 ws-edit           pic zz,zz9.99-.
       01 ws-edit2          pic +9(3).
       01 ws-deedit         pic 9(5)v99.
       01 ws-bwz            pic zzz9 blank when zero.
       01 ws-group.
          05 ws-g-a         pic x(2).
          05 ws-g-n         pic 9(3).
       01 ws-text           pic x(10) value 'ABCDEFGHIJ'.
       procedure division.
           move 'ABCDEF' to ws-short
           move 'XY' to ws-long
           display '[' ws-short '][' ws-long ']'
           move 'RIGHT' to ws-just
           display '[' ws-just ']'
           move 123456 to ws-num
           move -12.34 to ws-snum
           move 1.23456 to ws-dec
           display ws-num ' ' ws-snum ' ' ws-dec
           move -1234.5 to ws-edit
           move 7 to ws-edit2
           display '[' ws-edit '][' ws-edit2 ']'
           move ws-edit to ws-deedit
           display ws-deedit
           move 0 to ws-bwz
           display '[' ws-bwz ']'
           move 'AB123' to ws-group
           display ws-g-a ' ' ws-g-n
           move ws-num to ws-group
           display '[' ws-group ']'
           move '0012' to ws-num
           display ws-num
           move all '*-' to ws-long
           display ws-long
           move high-values to ws-short
           move zeros to ws-long
           display ws-long
           move quotes to ws-short
           display ws-short
           move ws-text(3:4) to ws-long
           display '[' ws-long ']'
           move 'zz' to ws-text(9:)
           display ws-text
           move ws-num to ws-long
           display '[' ws-long ']'
           move ws-long to ws-num
           display ws-num
           stop run.

       identification division.
       program-id. lowercase.
       environment division.
       input-output section.
       file-control.
           select cob-file assign to 'out.dat'.
       data division.
       file section.
       fd  cob-file.
       01  cob-rec             pic x(80).
       working-storage section.
       01  wSourceRow          pic x(80).
       procedure division.
       main-para.
           open output cob-file
           write COB-rec from wSourceRow end-write
           go    to end-para.
       end-para.
           close cob-file
           goback.

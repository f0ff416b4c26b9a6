import java.util.Scanner;

/**
 * Main class migrated from COBOL program: 
 */
public class MainProgram {

    // COBOL: X PIC 9
    private int x;

    public MainProgram() {
        this.x = 0;
    }

}
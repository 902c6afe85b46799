local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼル。貴様も見ておけ。この女が我ら\nの味方か否か、今ここで確かめる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつの間にか、タムリゼルさんが戻ってき\nてる……)');","KWA();","EEN('label6');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()

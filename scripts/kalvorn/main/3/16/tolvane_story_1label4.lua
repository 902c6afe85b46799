local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ……！\u3000カルヴォルンさん、いつの間に\nそんな近くに……。');","KWA();","NAM('$OWNER');","NAR('振り向いた先に、画面の光を映した鋭い目が\nあった。');","KWA();","EEN('label5');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":["sound/qk_01_05_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('お前はいつも、俺に大事なことを思い出させ\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それは、私のほうです。');","KWA();","NAM('カルヴォルン');","MES('こちらへ来い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","STO('0');","EEN('label6');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()

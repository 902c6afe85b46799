local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたも、書いてみますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え、私もですか？');","KWA();","NAM('タムリゼル');","MES('初めの一筆は、一年の心構えを定めるもので\nす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(習字なんて、小学生のとき以来なのに)');","KWA();","EEN('label9');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

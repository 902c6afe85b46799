local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('まあよい。まずは着替えからだな。手伝って\nやろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('け、結構です！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、本気で言ってる……！)');","KWA();","EEN('label5');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()

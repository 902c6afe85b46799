local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct06.jpg","chara/qk_01ac_up.png","chara/qk_01_f10a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('……そこにいるのは、誰だ？');","KWA();","NAM('$OWNER');","NAR('その人の瞳が私をとらえた瞬間、広間はまば\nゆい光に呑まれていった。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(目を見て決めるって、何をする気なんだろ\nう)');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、そこを動くな。');","KWA();","NAM('$OWNER');","NAR('低い声に、思わず足が床に縫い止められる。');","KWA();","EEN('label5');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()

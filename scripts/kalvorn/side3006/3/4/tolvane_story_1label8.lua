local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg","chara/qk_01c_sup.png","chara/qk_01_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、嬉しいです。今日のこと、ずっと忘\nれま――');","KWA();","EEN('label9');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()

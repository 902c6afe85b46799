local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t1.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(初日から、企画……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、逃げないって決めたんだ)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()

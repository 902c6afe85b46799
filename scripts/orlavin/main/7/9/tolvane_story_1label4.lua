local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_up.png","chara/qk_03_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……それを聞いたら、安心して帰れるよ。');","KWA();","EEN('label5');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('よかった。これで、ようやく胸を張って、こ\nの家のごはんが食べられるよ。');","KWA();","EEN('label6');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t1.jpg","chara/qk_d_pelgrosk_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ペルグロスク');","MES('桐様、こちらにおられましたか。');","KWA();","EEN('label15');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遅れるな、皆の者！');","KWA();","NAM('カルヴォルン');","MES('……あやつに、良き国を見せてやると約束し\nたのでな。');","KWA();","EEN('NULL');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()

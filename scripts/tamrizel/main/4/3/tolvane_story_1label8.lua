local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('帰りましょう。このまま冷えては、お風邪を\n召されかねませぬ。');","KWA();","EEN('NULL');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()

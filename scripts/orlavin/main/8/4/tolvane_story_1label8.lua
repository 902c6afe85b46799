local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('朝飯も食わずに出る気かよ。ほら、これ持っ\nてけ。');","KWA();","NAM('セスマイア');","MES('オルラヴィンの奴が握ったおにぎりだ。……\nお、あいつも来たぜ。');","KWA();","EEN('label9');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()

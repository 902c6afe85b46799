local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……君、ゆうべ、あいつから何か聞いたんだ\nろ。');","KWA();","EEN('label10');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おう、行ってこい。今日は俺、ちゃんと留守\n番してるからさ。');","KWA();","NAM('セスマイア');","MES('だから、そんな難しい顔するなって。');","KWA();","EEN('label12');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()

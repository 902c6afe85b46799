local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よかったじゃねえか！\u3000今夜は祝いだな。');","KWA();","NAM('セスマイア');","MES('……って言いたいとこだけど、あいつがあれ\nじゃあな。');","KWA();","EEN('label6');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_d_man8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('兄貴分');","MES('はったりだ。こんなやつ、ただの優男じゃね\nえか。');","KWA();","EEN('label4');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct10.jpg","chara/qk_01ae_up.png","chara/qk_01_f7b_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('稲光の中で、その人は兜の緒をきつく締め直\nした。');","KWA();","NAM('？？？');","MES('行くぞ。嵐の向こうに何が待とうと、俺が斬\nり拓く。');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

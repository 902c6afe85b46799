local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s038_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('なあ、大将。あいつら、何て言ってんだよ。');","KWA();","NAM('セスマイア');","MES('さっきから、一言もわかんねえんだけど。');","KWA();","EEN('label8');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……タムリゼル。貴様はまだ、そのようなこ\nとを申しているのか。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが呆れ顔で眉を寄せた。');","KWA();","EEN('label5');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g68_s004_t1.jpg","chara/qk_d_brosquel.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('七つのとき、ブロスケルという家に養子に出\nされた。跡取りのいない、大きな家だった。');","KWA();","EEN('label7');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

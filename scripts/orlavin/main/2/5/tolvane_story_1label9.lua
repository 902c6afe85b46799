local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('よさぬか、タムリゼル。食事の席で家主を問\nい詰めるものではない。');","KWA();","NAM('$OWNER');","NAR('眉をひそめたカルヴォルンさんが、低い声で\nたしなめた。');","KWA();","EEN('label10');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()

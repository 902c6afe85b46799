local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('この人混みでは、またぶつかられかねんな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはそう言うと、私に向かっ\nて、すっと片腕を差し出した。');","KWA();","EEN('label12');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()

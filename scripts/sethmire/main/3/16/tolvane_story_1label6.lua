local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('何も言えないまま、私はセスマイアさんの手\nをそっと握り返した。');","KWA();","NAM('$OWNER');","NAR('それだけで、なぜか口元がゆるむ。');","KWA();","EEN('label7');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()

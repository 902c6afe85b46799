local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg","chara/qk_04cc_sup.png","chara/qk_04_f19c_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('私は、おずおずとタムリゼルさんの背中に腕\nを回した。');","KWA();","EEN('label5');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('笑い声がやむと、そっと抱き寄せられた。');","KWA();","EEN('label9');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()

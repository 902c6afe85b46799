local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t3.jpg","chara/qk_d_04es_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('$OWNER');","NAR('暗い台所の奥で、誰かが身じろぎする気配が\nした。');","KWA();","EEN('NULL');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('結局、輪投げの勝負は三回戦までもつれて、\n景品の棚はすっかり寂しくなった。');","KWA();","NAM('$OWNER');","NAR('両腕に景品と屋台の包みを抱えて、私たちは\n土手の上で立ち尽くしていた。');","KWA();","NAM('セスマイア');","MES('さて、陣はこっちだな。……たぶん。');","KWA();","EEN('label11');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()

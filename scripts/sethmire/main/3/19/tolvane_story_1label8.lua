local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_04ca_lg_m.png","chara/qk_04_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('ぱちんとはじけたしゃぼん玉の向こうから、\nタムリゼルさんが静かに歩み寄ってきた。');","KWA();","EEN('label9');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()

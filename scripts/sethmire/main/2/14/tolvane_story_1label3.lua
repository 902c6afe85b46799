local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('電柱の陰の人。隠れても無駄ですよ。');","KWA();","NAM('$OWNER');","NAR('しばらくの沈黙のあと、観念したような足音\nが近づいてきた。');","KWA();","EEN('label4');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()

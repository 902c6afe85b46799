local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('うん。いい天気だし、お休みの日だし。');","KWA();","NAM('オルラヴィン');","MES('それにね、$FIRSTNAMEと桜を見るのを、ずっと\n楽しみにしていたんだ。');","KWA();","NAM('$OWNER');","NAR('そう言って笑うオルラヴィンさんの髪に、朝\nの光がきらきらと揺れていた。');","KWA();","EEN('NULL');"] ]]
function story_3300700010001()
	setupResource(a)
	startScript(b)
end
story_3300700010001()

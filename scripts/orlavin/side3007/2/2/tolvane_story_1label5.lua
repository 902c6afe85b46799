local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('へへっ、陣取りは得意なんだよ。朝飯を食っ\nてすぐ、ここに来たんだぜ。');","KWA();","NAM('$OWNER');","NAR('胸を張るセスマイアさんの隣で、タムリゼル\nさんが静かに器を並べている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなに早くから……！');","KWA();","EEN('label6');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()

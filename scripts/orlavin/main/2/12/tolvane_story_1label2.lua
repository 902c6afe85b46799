local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_d_coldavir_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('$OWNER');","NAR('顔がかっと熱くなって、私は何も言えずに黙\nり込んでしまった。');","KWA();","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは否定もせず、ただ楽しそ\nうに私を見つめている。');","KWA();","EEN('label3');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()

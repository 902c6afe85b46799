local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('おはよう。……ちょっと、こっちへ来てちょ\nうだい。');","KWA();","NAM('$OWNER');","NAR('編集長の手には、私の回のゲラが一部、丸め\nるように握られていた。');","KWA();","EEN('NULL');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……仕事中に、ずいぶん楽しそうな電話ね。');","KWA();","NAM('$OWNER');","NAR('振り返ると、腕を組んだ編集長が、私の真後\nろに立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('へ、編集長……！');","KWA();","EEN('label2');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

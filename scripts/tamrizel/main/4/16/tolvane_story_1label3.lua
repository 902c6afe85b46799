local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、編集長。次の号の企画会議に、私も出\nさせてもらえませんか。');","KWA();","NAM('ゼンブロート');","MES('会議に出る前に、まず目の前の仕事を片づけ\nなさい。話はそれからよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","EEN('label4');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()

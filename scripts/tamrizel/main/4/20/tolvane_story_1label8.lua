local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('……そう。じゃあ、今回も榊くんに――');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの……！');","KWA();","NAM('ゼンブロート');","MES('……何かしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今しかない。言うんだ。新しい企画、私に\nやらせてください、って)');","KWA();","EEN('NULL');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('珍しい組み合わせね。昼休みに、榊くんとお\n茶だなんて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうしよう、また何か言われる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、お疲れさまです、編集長。……ご休憩で\nすか？');","KWA();","NAM('ゼンブロート');","MES('ええ。この辺りでは、ここのコーヒーがいち\nばんましなのよ。');","KWA();","EEN('label2');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()

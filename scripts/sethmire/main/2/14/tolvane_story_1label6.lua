local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f6_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('榊');","MES('編集長。こんな時間に、こんな場所で何をし\nているんです？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、ずっとつけてたの……？)');","KWA();","NAM('ゼンブロート');","MES('別に。通りがかっただけよ。この先に、知り\n合いの家があるの。');","KWA();","NAM('ゼンブロート');","MES('私はもう行くわ。あなたたちも、夜道には気\nをつけなさい。');","KWA();","EEN('label7');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()

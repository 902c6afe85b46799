local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何の音だ。敵襲の合図か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います、お客さんです。玄関のチャイムの\n音ですよ。');","KWA();","NAM('カルヴォルン');","MES('客だと。ならば俺が出る。怪しい者なら、そ\nの場で斬り捨てるまでだ。');","KWA();","EEN('label4');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()

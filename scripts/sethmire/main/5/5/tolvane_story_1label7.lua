local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし。いい返事だ。');","KWA();","NAM('セスマイア');","MES('向こうに着いたら、知らせを送る。蓮司に、\nすまほの使い方を習ったんだ。');","KWA();","NAM('セスマイア');","MES('……まあ、うまく送れるかどうかは、わかん\nねえけどな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんがスマホで連絡……。想像\nがつかない)');","KWA();","EEN('label8');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()

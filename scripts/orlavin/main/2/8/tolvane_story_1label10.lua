local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。コラムの企画書、今朝が締め\n切りだったわよね。');","KWA();","NAM('ゼンブロート');","MES('それなのに席を空けて、よその編集部で油を\n売っていたの？');","KWA();","NAM('$OWNER');","NAR('冷ややかな声に、編集部の空気がぴんと張り\nつめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(企画書……お休みのうちに仕上げるつもり\nが、すっかり忘れてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最悪……！\u3000オルラヴィンさんの言ったと\nおり、今日は本当についてない)');","KWA();","EEN('NULL');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

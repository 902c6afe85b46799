local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あれは……編集長？');","KWA();","NAM('$OWNER');","NAR('車から降りてきたのは、細身のスーツに身を\n包んだ女の人だった。');","KWA();","NAM('$OWNER');","NAR('うちの編集長、ゼンブロートさんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昨日の遅刻のこと、叱られなければいいけ\nど……)');","KWA();","EEN('label7');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()

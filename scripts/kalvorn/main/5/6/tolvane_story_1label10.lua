local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('無事か。今の声は、揺らぎか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です！\u3000もう治まりましたから！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お、お風呂……！\u3000私、今、お風呂に入っ\nてるのに……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(湯気があって、本当によかった……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('とにかく、出ていってください！');","KWA();","NAM('カルヴォルン');","MES('ならぬ。');","KWA();","EEN('label11');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()

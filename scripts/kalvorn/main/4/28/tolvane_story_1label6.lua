local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('いや。似ても似つかぬ。');","KWA();","NAM('カルヴォルン');","MES('だが、どの屋根の下にも人が暮らしておるの\nは、同じだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、今日、負けちゃいました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('せっかく、勝ってこいって言ってもらったの\nに。');","KWA();","NAM('$OWNER');","NAR('口にしたとたん、また鼻の奥がつんとした。');","KWA();","EEN('label7');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()

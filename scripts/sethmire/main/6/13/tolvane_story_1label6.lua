local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('台風が来るっていうのに、呼び出してごめん\nね、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。お仕事ですから。');","KWA();","NAM('オルラヴィン');","MES('今日の撮影が、この仕事の最後なんだ。');","KWA();","NAM('オルラヴィン');","MES('パルドリゴには、もう伝えてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('最後……？\u3000やめちゃうんですか？');","KWA();","EEN('label7');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s232_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f6a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(ちゃんと、言わなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見送るだけなんて、嫌だったんです。');","KWA();","NAM('カルヴォルン');","MES('それだけか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それだけじゃ、ありません。');","KWA();","NAM('$OWNER');","NAR('私は、預かった短刀をぎゅっと握りしめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('預けたものは、いつか必ず取りに来るって。\nそう言いましたよね。');","KWA();","NAM('カルヴォルン');","MES('言うた。');","KWA();","EEN('label5');"] ]]
function story_1100080018()
	setupResource(a)
	startScript(b)
end
story_1100080018()

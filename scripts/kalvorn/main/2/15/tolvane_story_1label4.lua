local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f8.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('痛くないんですか。');","KWA();","NAM('カルヴォルン');","MES('痛みなど、とうに忘れた。戦場では、いちい\nち数えてはおれぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(数えきれないほど、ってこと……？)');","KWA();","EEN('label5');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()

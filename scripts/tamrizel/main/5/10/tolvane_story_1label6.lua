local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか。……ね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('失礼いたします。お茶をお持ちしました。');","KWA();","NAM('$OWNER');","NAR('応接のソファに座っていた人が、静かに顔を\n上げる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……えっ。');","KWA();","EEN('label7');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('ﾄﾞﾗｲﾊﾞｰ');","MES('お客さん、着きましたよ。ひどい雨だねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございました。');","KWA();","NAM('$OWNER');","NAR('叩きつける雨の向こうに、家の明かりがにじ\nんで見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今夜も、みんな玄関で待っていてくれるか\nな。ゆうべみたいに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日の夜が、最後なんだ)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060021()
	setupResource(a)
	startScript(b)
end
story_1100060021()

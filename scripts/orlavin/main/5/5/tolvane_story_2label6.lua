local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct173.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('プラカードを掲げた人たちが、口々に叫んで\nいる。');","KWA();","NAM('男性');","MES('日本語を、この国に取り戻せ！');","KWA();","NAM('群衆');","MES('取り戻せ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何、これ……。いったい、何の騒ぎなの)');","KWA();","EEN('label7');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('行ってきます！');","KWA();","NAM('$OWNER');","NAR('居間に声をかけたけれど、セスマイアさんの\n姿はもうなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべは、遅くまで帰ってこなかったみた\nい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長のこと、ほんとに頼んでくれたのか\nな。無茶をしていないといいけど)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()

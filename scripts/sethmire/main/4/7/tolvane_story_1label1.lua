local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。居間に下りていくと、食卓には誰の姿\nもなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんとセスマイアさん、ゆう\nべは帰ってきたのかな)');","KWA();","NAM('$OWNER');","NAR('ふと窓の外を見ると、庭の隅に誰かがしゃが\nみ込んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは……オルラヴィンさん？)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('連れていかれたのは、ゆうべタムリゼルさん\nに貸した祖父の書斎だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(布団を使った跡がない……本当にひと晩中\n起きてたんだ)');","KWA();","EEN('label12');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝。三月十四日、ホワイトデー。');","KWA();","NAM('$OWNER');","NAR('空はよく晴れて、出かけるにはちょうどいい\n日和だった。');","KWA();","NAM('$OWNER');","NAR('……けれど、その朝の始まりは、少しも穏や\nかではなかった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()

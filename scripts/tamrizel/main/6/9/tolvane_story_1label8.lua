local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんに、早く話したい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集部に戻れたこと。新しい仕事を任され\nたこと)');","KWA();","NAM('$OWNER');","NAR('夜遅く家に帰り着くと、門の外から見える書\n斎の窓は、真っ暗だった。');","KWA();","NAM('$OWNER');","NAR('いつもなら、夜更けまで明かりが灯っている\nはずの窓だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん……)');","KWA();","EEN('NULL');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ここが、看板雑誌の撮影現場……。編集部\nとは、空気がまるで違う)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(照明もカメラも、本物だ。みんな、真剣な\n顔をしてる)');","KWA();","NAM('$OWNER');","NAR('まぶしいライトの真ん中で、一人のモデルが\nゆっくりと振り返った。');","KWA();","EEN('label6');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('新聞を取りに外へ出ると、空には重たい雲が\n流れていた。');","KWA();","NAM('貴女');","MES('(風が生ぬるい……。雨になりそう)');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

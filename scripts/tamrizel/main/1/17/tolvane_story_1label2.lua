local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……ドアの向こうに、まだ人の気配がする)');","KWA();","NAM('$OWNER');","NAR('今夜もあの人は、廊下で見張りを続けるつも\nりらしい。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010017()
	setupResource(a)
	startScript(b)
end
story_1100010017()

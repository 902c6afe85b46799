local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('エレベーターホールの自動販売機で、温かい\nお茶を一本買った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ここなら、誰にも見られずにすむ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はあ……。');","KWA();","EEN('label6');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()

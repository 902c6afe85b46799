local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('はあ、はあ……ここまで来れば、大丈夫……');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(会社、完全に遅刻だ……。異動して二日目\nなのに)');","KWA();","EEN('label13');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()

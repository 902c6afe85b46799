local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('布団に入っても、少しも眠くならなかった。');","KWA();","NAM('$OWNER');","NAR('窓を叩く雨の音が、夜が更けるにつれて強く\nなっていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(嵐が、近づいてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの子にも、ちゃんとお別れを言っておか\nなきゃ)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('家の中に戻ろうとした時、木の陰で馬が一声\nいなないた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれは事故だった。ただの、事故だったん\nだから……)');","KWA();","NAM('$OWNER');","NAR('自分に言い聞かせても、唇に残る感触は少し\nも消えてくれない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日から、どんな顔をしてタムリゼルさん\nに会えばいいの……？)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()

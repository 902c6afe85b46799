local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しんと静まり返った玄関に、自分の鼓動だけ\nがやけに大きく響く。');","KWA();","NAM('$OWNER');","NAR('扉の向こうからは、物音ひとつ聞こえてこな\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(チャイムが鳴ってから、もうずいぶん経つ\nのに……)');","KWA();","EEN('label12');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()

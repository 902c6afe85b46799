local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんは流れるような英語で客をもてなし、\n広間の奥へと案内していった。');","KWA();","NAM('$OWNER');","NAR('十年この時代で生きてきた人の、落ち着いた\n背中だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さん、英語まで話せるんだ……。私の知\nらない十年が、あの人にもある)');","KWA();","EEN('NULL');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()

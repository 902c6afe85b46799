local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい！\u3000……って、馬の上で、どうやって待\nてばいいんだろう。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが家の中へ消えると、庭には\n私と馬だけが残された。');","KWA();","EEN('label5');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()

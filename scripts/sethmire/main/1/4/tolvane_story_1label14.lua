local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し出された袖を押し返して、私はセスマイ\nアさんをにらみ上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('心配したのは、こっちのほうですよ。外は危\nないって、あれほど言ったのに。');","KWA();","EEN('label15');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()

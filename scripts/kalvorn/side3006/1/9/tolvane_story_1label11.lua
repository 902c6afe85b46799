local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('顔から火が出る思いで頭を下げて、私はあた\nりを見回した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、どこに行っちゃったん\nだろう)');","KWA();","EEN('label12');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()

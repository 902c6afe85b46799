local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('彼は肩をすくめて、席へ戻っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(日本語が、通じない……)');","KWA();","EEN('label3');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長はそれだけ言うと、さっさと自分の席\nへ戻っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(日が暮れたら帰るって、約束したのに……)');","KWA();","EEN('label9');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()

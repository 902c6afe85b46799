local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(握り返された手が、温かい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の隣で見る春が、これからいくつも\n続きますように)');","KWA();","NAM('$OWNER');","NAR('舞い散る花びらの中で、私たちはずっと身を\n寄せ合っていた。');","KWA();","NAM('$OWNER');","NAR('遠くから、私たちを探すセスマイアさんの声\nが聞こえてくるまで。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()

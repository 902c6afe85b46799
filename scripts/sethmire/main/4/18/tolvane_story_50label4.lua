local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct212.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんが息を吹き込むと、しゃぼん\n玉が夕焼けの空へ舞い上がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ……。きれい……。');","KWA();","EEN('label5');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()

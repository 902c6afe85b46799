local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('はあ、はあ……セスマイアさん、ちょっと、\n待ってください……！');","KWA();","NAM('$OWNER');","NAR('朝もやの残る川沿いの道を、私はもう三十分\n近くも走らされていた。');","KWA();","EEN('label4');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()

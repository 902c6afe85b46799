local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct183.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('今夜の月は、本当に見事だよ。');","KWA();","NAM('オルラヴィン');","MES('城にも月はあった。でも、きれいだと思った\nことはなかった。');","KWA();","NAM('オルラヴィン');","MES('今夜の月を、僕はきっと忘れない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(二人で見た月を、私だって忘れられない)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()

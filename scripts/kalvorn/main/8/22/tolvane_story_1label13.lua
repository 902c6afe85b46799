local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s035_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('見上げた空は、四百年前でも、あの町と同じ\n色をしていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おばあちゃん、ごめんね。あの家には、も\nう帰れないかもしれない)');","KWA();","NAM('$OWNER');","NAR('胸元には、カルヴォルンさんの扇。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、私の城は、ここにある)');","KWA();","NAM('$OWNER');","NAR('手のひらには、あの人の手のぬくもり。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ただいま、カルヴォルンさん)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('今宵のお前は、門をくぐった時から冴えぬ顔\nをしている。何があった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……見てたんですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('稽古をしながら、ずっと門のほうを？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが言ってたの、本当だったん\nですね。');","KWA();","EEN('label3');"] ]]
function story_1100030011()
	setupResource(a)
	startScript(b)
end
story_1100030011()

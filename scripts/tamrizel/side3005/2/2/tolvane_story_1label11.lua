local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、カチカチのチョコをひと\nつ、そっと手のひらにのせた。');","KWA();","NAM('$OWNER');","NAR('何か言いかけて、それから口をつぐむ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。私、ちょっと外の空気を吸っ\nてきます。');","KWA();","NAM('タムリゼル');","MES('……お待ちなさい。');","KWA();","EEN('label12');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。私は、あなたに帰る場所をいた\nだきました。');","KWA();","NAM('タムリゼル');","MES('今度は、私があなたの帰る場所になりたい。');","KWA();","NAM('タムリゼル');","MES('これから先、ずっと、私のそばにいてくださ\nいますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('NULL');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('……へえ、すごいな。遠目にも、ずいぶんき\nれいな男の人だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きれいな、男の人？');","KWA();","NAM('榊');","MES('うん。誰かを探してるみたいだね。');","KWA();","EEN('label4');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()

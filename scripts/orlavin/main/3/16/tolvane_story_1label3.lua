local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ごめんね。盗み聞きするつもりはなかったん\nだけど。');","KWA();","NAM('オルラヴィン');","MES('君は、つらいことがあっても一人で抱え込み\nそうだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなこと、ないですよ。');","KWA();","EEN('label4');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()

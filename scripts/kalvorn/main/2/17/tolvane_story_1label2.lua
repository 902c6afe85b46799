local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('夕餉を作ろうとしたのです。世話になるばか\nりでは、我らの面目が立ちません。');","KWA();","NAM('タムリゼル');","MES('今宵は我ら三人で、と決めました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その気持ちは嬉しいですけど……。');","KWA();","EEN('label3');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()

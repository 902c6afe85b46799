local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('米を炊こうとしたのですが、あの釜は目盛り\nが細かすぎます。');","KWA();","NAM('タムリゼル');","MES('私の見立てでは、十人分は要ると思ったので\nすが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('十人分……！？');","KWA();","EEN('label5');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
